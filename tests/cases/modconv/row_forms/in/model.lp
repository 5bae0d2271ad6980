$ ROWS
$VARIABLES
X Y Z
$EQUATIONS
OBJ.. 2.50 X + 007 Y =N= 99 ignored
C1.. X + Y =L= 4 C2.. X - Y =G= 0
C3.. X =E= 4 C4.. Y =E= 1
R1.. X - Y
   + Z =E= 5
R2.. X + Y =L=
   10
R3.. X =L 5
R4.. Y =L=5
R12.. 3 - X =E= 1
R13.. =E= 1
R14.. + =E= 1
R0.. X + Z =G= 0.0 R00.. Y =E= 00
RZ.. X =L= 0.
$ENDATA

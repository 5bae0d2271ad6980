$ RANGES
$VARIABLES
X Y
$EQUATIONS
A.. X + Y =L= 2.5 =G= 1
B.. X =L= 1000000 =G= 0
C.. Y =G= 3 =L= 3
D.. X - Y =G= 2
     =L= 10
E.. X =L= 10 =G= 2 =L= 8
$END

* a comment line
$ Production plan, week 12 ! note
$ , PARAMETERS
@A = 40
@B = -@A
@C = -@B
@A = 7
@D = 0012   ! the rest of a definition line is ignored
$VARIABLES
X1,X2,,X3   ! three names
$VARIABLES,BINARY
X_1 A1B2C3D4
$EQUATIONS
R1.. @A X1
 *+ @B X2 - @C X3
   + 3.1.4 X_1 =L= @D
R2.. - @B*X1 + A1B2C3D4 =G= -.5
$END

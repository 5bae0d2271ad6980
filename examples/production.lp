* Production planning, a textbook example: two products made on three
* plants. A batch of product 1 earns 3 and takes 1 hour in plant 1 and 3
* hours in plant 3; a batch of product 2 earns 5 and takes 2 hours in
* plant 2 and 2 hours in plant 3. The plants have 4, 12 and 18 hours a
* week. The profit is maximised as the least of its negative, COST.
*
* Expected result: X1 = 2, X2 = 6, COST = -36 (a profit of 36); the last
* tableau of tabsolve shows -z = 36.
$ PRODUCTION PLANNING
$VARIABLES
X1 X2
$EQUATIONS
COST..   -3 X1 - 5 X2 =N=
PLANT1.. X1 =L= 4
PLANT2.. 2 X2 =L= 12
PLANT3.. 3 X1 + 2 X2 =L= 18
$END

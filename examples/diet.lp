* A diet problem: the cheapest mix of two foods that gives enough of three
* nutrients. A unit of food 1 costs 0.6 and gives 10 of protein, 5 of iron
* and 2 of calcium; a unit of food 2 costs 1 and gives 4, 5 and 6. A day
* needs at least 20 of protein, 20 of iron and 12 of calcium.
*
* Expected result: FOOD1 = 3, FOOD2 = 1, COST = 2.8 (protein is left
* over); the last tableau of tabsolve shows -z = -14/5.
$ DIET
$VARIABLES
FOOD1 FOOD2
$EQUATIONS
COST..    0.6 FOOD1 + FOOD2 =N=
PROTEIN.. 10 FOOD1 + 4 FOOD2 =G= 20
IRON..    5 FOOD1 + 5 FOOD2 =G= 20
CALCIUM.. 2 FOOD1 + 6 FOOD2 =G= 12
$END

* A transportation problem: two plants supply three markets at the least
* cost. Plant 1 makes 20 units, plant 2 makes 30; the markets need 10, 25
* and 15. Shipping a unit from plant 1 costs 8, 6 and 10 to the three
* markets, from plant 2 it costs 9, 12 and 13. Xij is what plant i ships
* to market j.
*
* Expected result: X12 = 20, X21 = 10, X22 = 5, X23 = 15, COST = 465; the
* last tableau of tabsolve shows -z = -465.
$ TRANSPORTATION
$VARIABLES
X11 X12 X13 X21 X22 X23
$EQUATIONS
COST..    8 X11 + 6 X12 + 10 X13 + 9 X21 + 12 X22 + 13 X23 =N=
PLANT1..  X11 + X12 + X13 =L= 20
PLANT2..  X21 + X22 + X23 =L= 30
MARKET1.. X11 + X21 =G= 10
MARKET2.. X12 + X22 =G= 25
MARKET3.. X13 + X23 =G= 15
$END

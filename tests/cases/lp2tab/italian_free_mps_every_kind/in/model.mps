* every kind of row and bound of the MPS format
NAME FREEKINDS
ROWS
 N obj
 E e1
 E e2
 G g1
 L l1
 N spare
 L zero
COLUMNS
 x obj 1 e1 1
 x g1 2
 y obj -1 e2 1
 y l1 1
 z obj 2 g1 1
 z l1 -1
 w obj 1 e1 1
 f obj 3 zero 1
 f spare 1
RHS
 rhs e1 4 e2 -2
 rhs g1 1 l1 6
 rhs zero 2
RANGES
 rng e1 3 e2 -2
 rng g1 5
BOUNDS
 MI bnd x
 UP bnd x 8
 LO bnd y -1
 UP bnd z 4
 FX bnd f 2
 BV bnd w
ENDATA

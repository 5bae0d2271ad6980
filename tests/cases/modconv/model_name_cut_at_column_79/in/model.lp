                                                                    $LONGMODELNAME_PAST_THE_LAST_COLUMN
$VARIABLES
X
$EQUATIONS
R.. X =L= 1
$END

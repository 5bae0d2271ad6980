$ CRLF
$VARIABLES
X                                                                              IGNORED_PAST_COLUMN_79ZZZZZZZZZZZZZZZZZZZZ
$EQUATIONS
R.. X =L= 1
$END
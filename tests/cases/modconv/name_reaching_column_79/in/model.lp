$ T
$VARIABLES
                                                                      ABCDEFGH
                                                                       ABCDEFGH

$ T
$PARAMETERS
@A =                                                                       1.5
@B =                                                                      12345

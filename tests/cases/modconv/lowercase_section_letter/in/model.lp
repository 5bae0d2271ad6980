$ T
$variables
X

$ T
X Y

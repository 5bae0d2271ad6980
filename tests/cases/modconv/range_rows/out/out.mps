NAME          RANGES                          
ROWS    
  L A       
  L B       
  E C       
  L D       
  L E       
COLUMNS 
    X         E          1.         
    X         D          1.         
    X         B          1.         
    X         A          1.         
    Y         D         -1.         
    Y         C          1.         
    Y         A          1.         
RHS     
    RHS       A          2.5        
    RHS       B          1000000.   
    RHS       C          3.         
    RHS       D          10.        
    RHS       E          8.         
RANGES  
    RANGES    A              1.50000
    RANGES    B         ************
    RANGES    D              8.00000
    RANGES    E              6.00000
ENDATA  

NAME          DIET                            
ROWS    
  N COST    
  G PROT    
  G FIB     
COLUMNS 
    X         FIB        3.         
    X         PROT       1.         
    X         COST       2.         
    Y         FIB        1.         
    Y         PROT       2.         
    Y         COST       3.         
RHS     
    RHS       PROT       4.         
    RHS       FIB        3.         
ENDATA  

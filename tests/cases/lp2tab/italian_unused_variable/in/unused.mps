NAME          UNUSED                          
ROWS    
  N COST    
  G R       
COLUMNS 
    X         R          1.         
    X         COST       1.         
    Y         R          1.         
    Y         COST       1.         
    Z         NONENONE
RHS     
    RHS       R          4.         
ENDATA  

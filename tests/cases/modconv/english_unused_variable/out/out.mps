NAME          UNUSED                          
ROWS    
  G R       
COLUMNS 
    X1        R          1.         
    X9        NONENONE
    X2        R          1.         
RHS     
    RHS       R          1.         
ENDATA  

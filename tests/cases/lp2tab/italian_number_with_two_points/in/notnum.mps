NAME          NOT A NUMBER                    
ROWS    
  N COST    
  G R       
COLUMNS 
    X         R          3.1.4      
    X         COST       1.         
    Y         R          1.         
    Y         COST       1.         
RHS     
    RHS       R          4.         
ENDATA  

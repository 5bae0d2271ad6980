NAME          T                               
ROWS    
  L R       
COLUMNS 
    X         R          1.         
RHS     
    RHS       R          1.         
ENDATA  

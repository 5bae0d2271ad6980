NAME          TWICE                           
ROWS    
  L R       
COLUMNS 
    B         NONENONE
    A         R          1.         
    B         R          1.         
RHS     
    RHS       R          1.         
ENDATA  

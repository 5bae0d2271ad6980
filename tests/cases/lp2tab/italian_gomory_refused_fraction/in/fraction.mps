NAME          FRACTION                        
ROWS    
  N COST    
  L CAP     
COLUMNS 
    A         CAP        2.5        
    A         COST      -1.         
    B         CAP        1.         
    B         COST      -1.         
RHS     
    RHS       CAP        3.         
BOUNDS  
 BV BOUNDS    A       
 BV BOUNDS    B       
ENDATA  

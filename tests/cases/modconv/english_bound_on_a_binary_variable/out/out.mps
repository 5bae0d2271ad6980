NAME          T                               
ROWS    
  L R       
COLUMNS 
    X         R          1.         
    Y         R          1.         
RHS     
    RHS       R          1.         
BOUNDS  
 UP BOUNDS    X          4.         
 BV BOUNDS    Y       
ENDATA  

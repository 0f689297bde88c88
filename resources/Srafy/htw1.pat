;; Druhy pozemku podle katastru, délky v jednotkách 0,2 m
*HTW1,Orná půda
45, 0,0, 0,1
*HTW2,Zahrada
45, 0,0, 0,1, 1,-0.5
135, 0,0, 0,1, 1,-0.5
*HTW3,Trvalý travní porost
90, 0,0, 1,2, 0.5,-3.5
*HTW4,Ostatní plocha
0, 0,0, 0,2, 0,-0.5

;; Ostatní, délky v milimetrech
*PISEK-JEMNY,Jemný písek, nepravidelné tečky
0, 0, 0, 37, 23, 0, -80
0, 21, 9, 51, 23, 0, -110
0, 55, 15, 29, 23, 0, -70
*TEXTILIE-JEMNA,Jemná tkanina
45, 0, 0, 20, 20, 20, -20
135, 0, 0, 20, 20, 20, -20
*CARKOVANI-SIKME,Šikmé čárkování 100 mm
45, 0, 0, 50, 100, 100, -50

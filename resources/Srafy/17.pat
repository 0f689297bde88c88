;; Dřevo, délky v jednotkách 2 cm
*PALUBKY,Terasová prkna 14 cm, spáry na přeskáčku
0, 0, 0, 0, 7
90, 0, 0, 7, 20, 7, -21
*PALUBKY-SPARA,Terasová prkna 14 cm se spárou 1 cm
0, 0, 0, 0, 7.5
0, 0, 0.5, 0, 7.5
90, 0, 0.5, 7.5, 30, 7, -23
*PALUBKY-45,Terasová prkna 14 cm šikmo
45, 0, 0, 0, 7
135, 0, 0, 7, 20, 7, -21
*PRKNA-SIROKA,Prkna 20 cm s kresbou dřeva
0, 0, 0, 0, 10
0, 0, 3.5, 15, 10, 25, -10, 15, -15
0, 10, 6.5, 22.5, 10, 17.5, -20

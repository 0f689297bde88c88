;; Základní šrafy (délky v metrech)
*LINIE45,Šikmé èáry 45°
45, 0,0, 0,0.25
*LINIE135,Šikmé èáry 135°
135, 0,0, 0,0.25
*KRIZ,Pravoúhlá møížka
0, 0,0, 0,0.25
90, 0,0, 0,0.25
*KRIZ45,Šikmá møížka
45, 0,0, 0,0.25
135, 0,0, 0,0.25
*CARKY,Èárkované vodorovné èáry
0, 0,0, 0.1,0.2, 0.2,-0.1
*TECKY,Teèky v síti
0, 0,0, 0.1,0.1, 0,-0.2

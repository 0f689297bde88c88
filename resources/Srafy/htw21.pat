;; Rovnoběžné čáry, délky v jednotkách 5 cm
*RADKY-5,Vodorovné čáry po 5 cm
0, 0, 0, 0, 1
*RADKY-10-45,Šikmé čáry 45° po 10 cm
45, 0, 0, 0, 2
*RADKY-CARKOVANE,Čárkované čáry po 10 cm
0, 0, 0, 2, 2, 4, -2

;; Rovnoběžné čáry, délky v jednotkách 20 cm
*RADKY-40,Vodorovné čáry po 40 cm
0, 0, 0, 0, 2
*RADKY-40-135,Šikmé čáry 135° po 40 cm
135, 0, 0, 0, 2
*RADKY-CERCHOVANE,Čerchované čáry po 40 cm
0, 0, 0, 1, 2, 3, -0.5, 0, -0.5
*SVISLE-60,Svislé čáry po 60 cm
90, 0, 0, 0, 3

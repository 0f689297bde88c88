;; Rovnobìžné èáry, délky v decimetrech
*RADKY-1,Vodorovné èáry po 10 cm
0, 0,0, 0,1
*RADKY-2,Vodorovné èáry po 20 cm
0, 0,0, 0,2
*SVISLE-1,Svislé èáry po 10 cm
90, 0,0, 0,1
*DVOJITE,Dvojice èar
0, 0,0, 0,3
0, 0,0.4, 0,3

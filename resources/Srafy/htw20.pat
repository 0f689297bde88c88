;; Beton a zdivo, délky v jednotkách 5 cm
*BETON-POHLEDOVY,Pohledový beton, bednění 2,5 x 1,25 m
0, 0, 0, 0, 25
90, 0, 0, 25, 25, 25, -25
0, 6, 6, 12.5, 12.5, 0, -12.5
*BETON-KARTACOVANY,Kartáčovaný beton
0, 0, 0, 2.6, 1, 7, -1
0, 4, 0.5, 2.2, 1, 4, -3
*ZDIVO-KAMENOBETON,Zdivo z kamenobetonu 40 x 20 cm
0, 0, 0, 0, 4
90, 0, 0, 4, 4, 4, -4
0, 1, 1.4, 3.4, 4, 1.6, -6.4
0, 5, 2.6, 3.4, 4, 2, -6

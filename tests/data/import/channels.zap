# channels.conf as szap reads it
Erste Eins:11837:h:0:27500:101:102:28106
Télé Café:10714:V:0:27500:511:512:17501

C-Band Ελλάδα:3884:r:0:1850:201:202:7
Left:3796:L:0:1850:0:0:8
Short:12000:h:0:27500:1
Bad Frequency:12O00:h:0:27500:1:2:3
Bad Polarisation:12000:x:0:27500:1:2:3
Bad Service:12000:v:0:27500:1:2:0x1F
   # an indented comment
No Symbol Rate:12100:v:0::1:2:4

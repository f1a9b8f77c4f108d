; Taper to be Machined = MT 4 socket 
; Start Point X50.0000 Z0.0000
; Clearances X1.00 Z1.00
; Depth of Cut    Roughing:1.00    Finish:0.10
; The Work is already faced
; Socket bored from a pilot hole X22.0000, the bar faced beforehand
; Boring bar diameter 16.0000 reach 120.0000  Wall clearance X1.00
; Set Absolute, Set Units and Feeds, Set Diameter/Radius Mode, Set Feedrate Mode
G90 G710 DIAMON G94
; Tool, Spindle and Coolant
T3 D1
G971 S600 M3
M8
G4 F2
; Rapid Move to start point + X Clearance + Z Clearance
G00 X51.0000
G00 Z1.0000
F60
; Bore Roughing Loop 1 
G00 X23.3789 Z1.0000
G01 X23.3789 Z0.0000
G01 X22.0000 Z-26.5474
G00 X21.0000
G00 Z1.0000
; Bore Roughing Loop 2 
G00 X24.7577 Z1.0000
G01 X24.7577 Z0.0000
G01 X22.0000 Z-53.0949
G00 X21.0000
G00 Z1.0000
; Bore Roughing Loop 3 
G00 X26.1366 Z1.0000
G01 X26.1366 Z0.0000
G01 X22.0000 Z-79.6423
G00 X21.0000
G00 Z1.0000
; Bore Roughing Loop 4 
G00 X27.5154 Z1.0000
G01 X27.5154 Z0.0000
G01 X22.0787 Z-104.6750
G00 X21.0787
G00 Z1.0000
; Bore Roughing Loop 5 
G00 X28.8943 Z1.0000
G01 X28.8943 Z0.0000
G01 X23.4575 Z-104.6750
G00 X22.4575
G00 Z1.0000
; Bore Roughing Loop 6 
G00 X30.2731 Z1.0000
G01 X30.2731 Z0.0000
G01 X24.8364 Z-104.6750
G00 X23.8364
G00 Z1.0000
; Bore Roughing Loop 7 
G00 X31.1295 Z1.0000
G01 X31.1295 Z0.0000
G01 X25.6928 Z-104.6750
G00 X24.6928
G00 Z1.0000
; Bore Finishing Cut
G00 X31.26740 Z1.00000
G01 X31.26740 Z0.00000
G01 X25.82545 Z-104.77500
G01 X21.00000 Z-104.77500
G00 Z1.0000
; Coolant and Spindle Off, Tool Away
M9
M5
G00 X52.0000
G00 Z25.0000
M30

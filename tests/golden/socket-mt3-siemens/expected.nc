; Taper to be Machined = MT 3 
; Start Point X40.0000 Z0.0000
; Clearances X1.00 Z1.00
; Depth of Cut    Roughing:1.00    Finish:0.10
; The Work is already faced
; Socket bored from a pilot hole X16.0000, the bar faced beforehand
; Boring bar diameter 12.0000 reach 100.0000  Wall clearance X1.00
; Set Absolute, Set Units and Feeds, Set Diameter/Radius Mode, Set Feedrate Mode
G90 G710 DIAMON G94
; Tool, Spindle and Coolant
T3 D1
G971 S600 M3
M8
G4 F2
; Rapid Move to start point + X Clearance + Z Clearance
G00 X41.0000
G00 Z1.0000
F60
; Bore Roughing Loop 1 
G00 X17.3800 Z1.0000
G01 X17.3800 Z0.0000
G01 X16.0000 Z-27.4956
G00 X15.0000
G00 Z1.0000
; Bore Roughing Loop 2 
G00 X18.7600 Z1.0000
G01 X18.7600 Z0.0000
G01 X16.0000 Z-54.9913
G00 X15.0000
G00 Z1.0000
; Bore Roughing Loop 3 
G00 X20.1400 Z1.0000
G01 X20.1400 Z0.0000
G01 X16.0000 Z-82.4869
G00 X15.0000
G00 Z1.0000
; Bore Roughing Loop 4 
G00 X21.5200 Z1.0000
G01 X21.5200 Z0.0000
G01 X17.3091 Z-83.9000
G00 X16.3091
G00 Z1.0000
; Bore Roughing Loop 5 
G00 X22.9000 Z1.0000
G01 X22.9000 Z0.0000
G01 X18.6891 Z-83.9000
G00 X17.6891
G00 Z1.0000
; Bore Roughing Loop 6 
G00 X23.9381 Z1.0000
G01 X23.9381 Z0.0000
G01 X19.7272 Z-83.9000
G00 X18.7272
G00 Z1.0000
; Bore Finishing Cut
G00 X24.07615 Z1.00000
G01 X24.07615 Z0.00000
G01 X19.86019 Z-84.00000
G01 X15.00000 Z-84.00000
G00 Z1.0000
; Coolant and Spindle Off, Tool Away
M9
M5
G00 X42.0000
G00 Z25.0000
M30

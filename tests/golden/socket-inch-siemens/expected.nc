; Taper to be Machined = MT 2 
; Start Point X1.5000 Z0.1000
; Clearances X0.04 Z0.04
; Depth of Cut    Roughing:0.04    Finish:0.004
; The Work is already faced
; Socket bored from a pilot hole X0.5000, the bar faced beforehand
; Boring bar diameter 0.3750 reach 3.5000  Wall clearance X0.02
; Set Absolute, Set Units and Feeds, Set Diameter/Radius Mode, Set Feedrate Mode
G90 G700 DIAMON G94
; Tool, Spindle and Coolant
T3 D1
G971 S1200 M3
M8
G4 F2
; Rapid Move to start point + X Clearance + Z Clearance
G00 X1.5400
G00 Z0.1400
F3
; Bore Roughing Loop 1 
G00 X0.5552 Z0.1400
G01 X0.5552 Z0.1000
G01 X0.5000 Z-1.0052
G00 X0.4800
G00 Z0.1400
; Bore Roughing Loop 2 
G00 X0.6104 Z0.1400
G01 X0.6104 Z0.1000
G01 X0.5000 Z-2.1104
G00 X0.4800
G00 Z0.1400
; Bore Roughing Loop 3 
G00 X0.6656 Z0.1400
G01 X0.6656 Z0.1000
G01 X0.5319 Z-2.5766
G00 X0.5119
G00 Z0.1400
; Bore Roughing Loop 4 
G00 X0.7043 Z0.1400
G01 X0.7043 Z0.1000
G01 X0.5706 Z-2.5766
G00 X0.5506
G00 Z0.1400
; Bore Finishing Cut
G00 X0.70983 Z0.14000
G01 X0.70983 Z0.10000
G01 X0.57593 Z-2.58059
G01 X0.48000 Z-2.58059
G00 Z0.1400
; Coolant and Spindle Off, Tool Away
M9
M5
G00 X1.5800
G00 Z1.1000
M30

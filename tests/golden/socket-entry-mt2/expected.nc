(Taper to be Machined = MT 2 socket )
(Start Point X35.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:1.00    Finish:0.10)
(The Work is already faced)
(Socket bored from a pilot hole X12.0000, the bar faced beforehand)
(Boring bar diameter 8.0000 reach 80.0000  Wall clearance X1.00)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G21 G7 G94 
(Tool, Spindle and Coolant)
T3 M6 G43
G97 S600 M3
M8
G4 P2
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X36.0000 Z1.0000
F60
(Bore Roughing Loop 1 )
G00 X13.3802 Z1.0000
G01 X13.3802 Z0.0000
G01 X12.0000 Z-27.6305
G00 X11.0000
G00 Z1.0000
(Bore Roughing Loop 2 )
G00 X14.7603 Z1.0000
G01 X14.7603 Z0.0000
G01 X12.0000 Z-55.2611
G00 X11.0000
G00 Z1.0000
(Bore Roughing Loop 3 )
G00 X16.1405 Z1.0000
G01 X16.1405 Z0.0000
G01 X12.8348 Z-66.1781
G00 X11.8348
G00 Z1.0000
(Bore Roughing Loop 4 )
G00 X17.5207 Z1.0000
G01 X17.5207 Z0.0000
G01 X14.2150 Z-66.1781
G00 X13.2150
G00 Z1.0000
(Bore Roughing Loop 5 )
G00 X17.6420 Z1.0000
G01 X17.6420 Z0.0000
G01 X14.3363 Z-66.1781
G00 X13.3363
G00 Z1.0000
(Bore Finishing Cut)
G00 X17.78000 Z1.00000
G01 X17.78000 Z0.00000
G01 X14.46936 Z-66.27813
G01 X11.00000 Z-66.27813
G00 Z1.0000
(Coolant and Spindle Off, Tool Away)
M9
M5
G00 X37.0000
G00 Z25.0000
M30

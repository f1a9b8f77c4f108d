(Taper to be Machined = MT 3 )
(Start Point X40.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:1.00    Finish:0.10)
(The Work is already faced)
(Socket bored from a pilot hole X8.0000, the bar faced beforehand)
(Boring bar diameter 12.0000 reach 100.0000  Wall clearance X1.00)
(Set Absolute Units, Set Units, Set Feedrate Mode; X is a radius)
G90 G21 G94 
(Tool, Spindle and Coolant)
(Fit tool 3 and its offset 3 before starting)
S600 M3
M8
G4 P2
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X41.0000 Z1.0000
F60
(Bore Roughing Loop 1 )
G00 X8.6900 Z1.0000
G01 X8.6900 Z0.0000
G01 X8.0000 Z-27.4956
G00 X7.0000
G00 Z1.0000
(Bore Roughing Loop 2 )
G00 X9.3800 Z1.0000
G01 X9.3800 Z0.0000
G01 X8.0000 Z-54.9913
G00 X7.0000
G00 Z1.0000
(Bore Roughing Loop 3 )
G00 X10.0700 Z1.0000
G01 X10.0700 Z0.0000
G01 X8.0000 Z-82.4869
G00 X7.0000
G00 Z1.0000
(Bore Roughing Loop 4 )
G00 X10.7600 Z1.0000
G01 X10.7600 Z0.0000
G01 X8.6545 Z-83.9000
G00 X7.6545
G00 Z1.0000
(Bore Roughing Loop 5 )
G00 X11.4500 Z1.0000
G01 X11.4500 Z0.0000
G01 X9.3445 Z-83.9000
G00 X8.3445
G00 Z1.0000
(Bore Roughing Loop 6 )
G00 X11.9691 Z1.0000
G01 X11.9691 Z0.0000
G01 X9.8636 Z-83.9000
G00 X8.8636
G00 Z1.0000
(Bore Finishing Cut)
G00 X12.03807 Z1.00000
G01 X12.03807 Z0.00000
G01 X9.93009 Z-84.00000
G01 X7.00000 Z-84.00000
G00 Z1.0000
(Coolant and Spindle Off, Tool Away)
M9
M5
G00 X42.0000
G00 Z25.0000
M30

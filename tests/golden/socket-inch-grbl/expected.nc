(Taper to be Machined = MT 2 )
(Start Point X0.7500 Z0.1000)
(Clearances X0.04 Z0.04)
(Depth of Cut    Roughing:0.04    Finish:0.004)
(The Work is already faced)
(Socket bored from a pilot hole X0.2500, the bar faced beforehand)
(Boring bar diameter 0.3750 reach 3.5000  Wall clearance X0.01)
(Set Absolute Units, Set Units, Set Feedrate Mode; X is a radius)
G90 G20 G94 
(Tool, Spindle and Coolant)
(Fit tool 3 and its offset 3 before starting)
S1200 M3
M8
G4 P2
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X0.7900 Z0.1400
F3
(Bore Roughing Loop 1 )
G00 X0.2776 Z0.1400
G01 X0.2776 Z0.1000
G01 X0.2500 Z-1.0052
G00 X0.2400
G00 Z0.1400
(Bore Roughing Loop 2 )
G00 X0.3052 Z0.1400
G01 X0.3052 Z0.1000
G01 X0.2500 Z-2.1104
G00 X0.2400
G00 Z0.1400
(Bore Roughing Loop 3 )
G00 X0.3328 Z0.1400
G01 X0.3328 Z0.1000
G01 X0.2660 Z-2.5766
G00 X0.2560
G00 Z0.1400
(Bore Roughing Loop 4 )
G00 X0.3522 Z0.1400
G01 X0.3522 Z0.1000
G01 X0.2853 Z-2.5766
G00 X0.2753
G00 Z0.1400
(Bore Finishing Cut)
G00 X0.35492 Z0.14000
G01 X0.35492 Z0.10000
G01 X0.28797 Z-2.58059
G01 X0.24000 Z-2.58059
G00 Z0.1400
(Coolant and Spindle Off, Tool Away)
M9
M5
G00 X0.8300
G00 Z1.1000
M30

(Taper to be Machined = MT 3 )
(Start Point X40.0000 Z0.0000)
(Clearances X1.00 Z1.00)
(Depth of Cut    Roughing:1.00    Finish:0.10)
(The Work is already faced)
(Tool nose radius 0.40 tip 2: compensated in the path)
(Socket bored from a pilot hole X16.0000, the bar faced beforehand)
(Boring bar diameter 12.0000 reach 100.0000  Wall clearance X1.00)
(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)
G90 G21 G7 G94 
(Tool, Spindle and Coolant)
T3 M6 G43
G97 S600 M3
M8
G4 P2
(Rapid Move to start point + X Clearance + Z Clearance)
G00 X41.0000 Z1.0000
F60
(Bore Roughing Loop 1 )
G00 X17.3803 Z1.0000
G01 X17.3803 Z-0.3900
G01 X16.0198 Z-27.4956
G00 X15.0198
G00 Z1.0000
(Bore Roughing Loop 2 )
G00 X18.7603 Z1.0000
G01 X18.7603 Z-0.3900
G01 X16.0198 Z-54.9913
G00 X15.0198
G00 Z1.0000
(Bore Roughing Loop 3 )
G00 X20.1403 Z1.0000
G01 X20.1403 Z-0.3900
G01 X16.0198 Z-82.4869
G00 X15.0198
G00 Z1.0000
(Bore Roughing Loop 4 )
G00 X21.5203 Z1.0000
G01 X21.5203 Z-0.3900
G01 X17.3289 Z-83.9000
G00 X16.3289
G00 Z1.0000
(Bore Roughing Loop 5 )
G00 X22.9003 Z1.0000
G01 X22.9003 Z-0.3900
G01 X18.7089 Z-83.9000
G00 X17.7089
G00 Z1.0000
(Bore Roughing Loop 6 )
G00 X23.9384 Z1.0000
G01 X23.9384 Z-0.3900
G01 X19.7470 Z-83.9000
G00 X18.7470
G00 Z1.0000
(Bore Finishing Cut)
G00 X24.07640 Z1.00000
G01 X24.07640 Z-0.38997
G01 X19.88001 Z-84.00000
G01 X15.00000 Z-84.00000
G00 Z1.0000
(Coolant and Spindle Off, Tool Away)
M9
M5
G00 X42.0000
G00 Z25.0000
M30

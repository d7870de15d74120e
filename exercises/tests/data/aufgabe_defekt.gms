[1]
1=Aufgabe mit unbekanntem Prüfpunkt
Farbe=rot
Ruftyp=3
[zwei]
1=kein Abschnitt mit Nummer
[1]
1=die zweite Eins
[2
1=Kopf ohne Klammer

[MaxFrage]
F=3
[1]
1=Senden Sie einen Sicherheitsruf an alle Schiffe.
2=Arbeitskanal 16.
3=Priorität: safety
4=Ihr Schiff: MS Lüneburg
Ruftyp=4
Priorität=safety
Arbeitskanal=CH16
[2]
1=Speichern Sie die MMSI 211345670
2=im MMSI-Speicher 03.
[3]
1=Nur die erste Zeile.

  [T1] 2a0400
1 Größe mit Buchstaben
  INDEX
  [T2] 200300
1 erste Zeile
x keine Farbziffer
1 nie gezeigt
  INDEX
  [T3] 200300
1 ohne Ende
2 bis zum Dateiende

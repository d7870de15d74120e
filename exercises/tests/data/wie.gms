Lösungswege für die Prüfung
  [T5] 250400
1 Selektivruf
2 Taste CALL drücken
3 Anzeige: "     selective call"
  INDEX
  [T59]300200
1 Kanal nicht vorgegeben
  INDEX
  [T7]
1 ohne Größe
7 andere Farbziffer
  INDEX

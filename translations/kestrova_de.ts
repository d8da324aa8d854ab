<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;Lizenz&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;Drittanbieter&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 m %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Gespeichert in:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>Die Datei wurde konvertiert.</translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>nichts konvertiert</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>keine neuen Dateien</translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Fehler anzeigen (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
Dateien: %2
Größe: %3
Zeit: %4
Gespeichert in: %5</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n Datei): %2</numerusform>
            <numerusform>%1 (%n Dateien): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>und %n weitere Art von Problem; siehe „Fehler anzeigen“.</numerusform>
            <numerusform>und %n weitere Arten von Problemen; siehe „Fehler anzeigen“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Probleme:</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n konvertiert</numerusform>
            <numerusform>%n konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n mit Warnung)</numerusform>
            <numerusform> (%n mit Warnungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n übersprungen (Ergebnis schon vorhanden)</numerusform>
            <numerusform>%n übersprungen (Ergebnis schon vorhanden)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n unverändert behalten (zu wenig Ersparnis)</numerusform>
            <numerusform>%n unverändert behalten (zu wenig Ersparnis)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n abgebrochen</numerusform>
            <numerusform>%n abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>Die Datei wurde konvertiert.</numerusform>
            <numerusform>Alle %n Dateien wurden konvertiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%n von %1 Dateien wurde konvertiert.</numerusform>
            <numerusform>%n von %1 Dateien wurden konvertiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n Ordner unter %1</numerusform>
            <numerusform>%n Ordner unter %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Bericht wird geschrieben …</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Eine Seite für den Webbrowser mit den Summen, der Ersparnis jeder Datei, den Dateien mit der geringsten Ersparnis oder der niedrigsten Bewertung samt Bildern vorher und nachher, und jedem Fehler.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Verlustfreie JPEG-Rekompression</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>JPEG-Rekonstruktion</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Kleinstes Verlustfreies</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Encoder – Entfernen</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Encoder – Beibehalten</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool – Entfernen</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool – Beibehalten</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool – Alles entfernen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Kürzeste Seite</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Längste Seite</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Endgültig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Kleinstes beim Zielwert</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Fehler speichern</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Leere Liste</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>Die Fehlerliste ist leer, es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>Die Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Erw.</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Konvertiert</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, Wert %2</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>spart nur %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>Das Ergebnis sparte weniger als „Nur behalten ab Ersparnis“ verlangt; es wurde verworfen und die Datei unverändert behalten.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Konvertiert, mit Warnung (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Konvertiert, mit Warnungen (%1)</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Bilder oder Ordner hierher ziehen</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Zu konvertierende Dateien</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Konvertiert die gewählte Datei mit den aktuellen Einstellungen in einen privaten Ordner und zeigt sie neben dem Original (Leertaste).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Dateien werden hinzugefügt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Der Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Ordner überwachen</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Konvertiert jedes Bild, das in einem Ordner ankommt, mit den aktuellen Einstellungen, bis Sie die Überwachung beenden</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Überwachung beenden</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Bilder aus einem Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Einen Ordner überwachen</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Dateien werden hinzugefügt… %L1 in der Liste</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 Datei, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 Dateien, %2</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>Überwachte Dateien</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Jede Datei, die die Überwachung übernahm, mit ihrem Ergebnis und dem Grund.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Konvertierung läuft</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Bilder werden gerade konvertiert. Konvertierung beenden und schließen?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Beenden und schließen</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Weiter konvertieren</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konvertiere…</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Halte nach den laufenden Dateien an…</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>Das Register konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Dateien werden noch hinzugefügt</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>Die Dateiliste wird noch gefüllt. Konvertieren Sie, wenn sie vollständig ist, oder brechen Sie das Hinzufügen im Reiter Eingabe ab.</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Ein Ordner wird überwacht</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Ein Ordner wird überwacht. Beenden Sie die Überwachung im Reiter Eingabe, um die Liste zu konvertieren.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Register wird geprüft…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>Das Register konnte nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Nichts zu konvertieren</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>Laut Register ist jede Datei mit diesen Einstellungen erledigt (%1 bereits konvertiert, %2 bereits fehlgeschlagen, %3 Ergebnisse früherer Durchläufe).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Konvertierung wird gestartet…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Der Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Überwachung beendet; laufende Dateien werden abgeschlossen…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>Überwache %1: %2 konvertiert</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (konvertiere %1)</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>%1 von %2 Bildern konvertiert</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Systemwerkzeuge</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Überwachung von %1 beendet.</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: Versuch %2, Wert %3</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Kestrova-Stapel</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Skalieren auf</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Max. Breite</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Max. Höhe</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Max. Größe</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Datum &amp;&amp; Uhrzeit beibehalten</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Leere Liste</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>Die Dateiliste ist leer.
Ziehen Sie Bilder (oder Ordner) auf das Programm, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Kein Zielordner</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>„Eigener“ ist gewählt, aber kein Ordner angegeben.
Geben Sie einen Ordner ein (oder wählen Sie einen mit der Schaltfläche mit den 3 Punkten) oder wählen Sie „Quellordner“.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Zugriffsfehler</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Stellen Sie sicher, dass der Zielpfad erreichbar ist
und Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Pfadkonflikt</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Ein relativer Pfad lässt sich nicht mit „Ordnerstruktur beibehalten“ verbinden.
Geben Sie einen absoluten Pfad ein (oder wählen Sie einen mit der Schaltfläche mit den 3 Punkten).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Formatfehler</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Wählen Sie mindestens ein Format.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Verkleinern ausgeschaltet</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>Verkleinern wurde ausgeschaltet,
da es für „Kleinstes Verlustfreies“ nicht verfügbar ist.</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Zielwert nötig</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>„Kleinstes beim Zielwert“ behält das kleinste Ergebnis, das einen Wert erreicht.
Schalten Sie „Zielwert“ ein und wählen Sie den Wert.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>Verkleinern wurde ausgeschaltet,
da es für „Kleinstes beim Zielwert“ nicht verfügbar ist.</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Clear File List</source>
        <translation>Dateiliste leeren</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Original löschen</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Eigener Ausgabeordner</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Ordnerstruktur beibehalten</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Aufwand</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Max. Kompression</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Verlustmodus</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Modular</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Farbunterabtastung</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>PNG als Ersatz</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>Statt einer Qualitätseinstellung für alle Bilder wird für jedes Bild die Einstellung gesucht, deren Ergebnis mindestens diesen Wert erreicht (SSIMULACRA2: 90 sehr hoch, 80 hoch, 70 mittel), bei kleinster Größe. JPEG XL, AVIF, WebP und JPEG. Jedes Bild wird einige Male kodiert.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Vorgaben für den Zielwert</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 mittel, 80 hoch, 90 sehr hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Nur behalten ab Ersparnis</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Ein Ergebnis, das weniger als diesen Anteil der Quellgröße spart, wird nicht geschrieben; die Quelle bleibt (auch mit „Original löschen“) und die Datei gilt als übersprungen.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Mindestersparnis in Prozent</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>Nach der Konvertierung</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Wie löschen</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Vor dem Löschen prüfen</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Bevor eine Quelldatei gelöscht wird, wird ihr Ergebnis geöffnet und mit ihr verglichen: jedes Pixel eines verlustfreien Ergebnisses, die wiederhergestellte Datei eines neu komprimierten JPEG, die Größe (und Bewertung) jedes anderen. Ein Ergebnis, das die Prüfung nicht besteht, wird nicht gespeichert, und die Quelldatei bleibt erhalten.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>Auch JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>„Kleinstes beim Zielwert“ durchsucht für jedes Bild JPEG XL, AVIF und WebP und behält das kleinste Ergebnis, das den Wert erreicht; hiermit auch JPEG.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>q %1</source>
        <translation>q %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Zeigt die Bilder Pixel für Pixel (zum Verschieben ziehen) oder an das Fenster angepasst.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau – %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>Konvertiere %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>Die Vorschau ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>Vorher: %1   Nachher: %2 (%3%4 %)   Wert: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>Kein temporärer Ordner für die Vorschau: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>Die Datei wurde nicht konvertiert (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>Die Bilder konnten nicht zur Anzeige gelesen werden.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>verlustfrei</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (der Durchlauf würde sie überspringen: spart nur %1 %)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>Eine temporäre Datei der Konvertierung ließ sich nicht schreiben, lesen oder entfernen. Prüfen Sie, ob der Zielordner freien Platz hat und Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>Die Datei ist nicht mehr da: Sie wurde verschoben, umbenannt oder gelöscht, nachdem sie zur Liste hinzugefügt wurde.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Kein installiertes Programm kann diesen Dateityp lesen. Installieren Sie den in der Meldung genannten Decoder oder wandeln Sie die Datei zuerst in ein anderes Format um.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Dieser Dateityp lässt sich nicht in das gewählte Format umwandeln. Wählen Sie dafür ein anderes Format.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Animierte Bilder lassen sich nicht verkleinern. Konvertieren Sie diese Datei mit ausgeschaltetem Verkleinern.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>Die Seitenzahl der Datei ließ sich nicht lesen: Die Datei ist wahrscheinlich beschädigt.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>Die Datei enthält mehrere Seiten; nur einzelne Bilder lassen sich konvertieren. Teilen Sie sie zuerst in Einzelbilder auf.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>Das Bild lässt sich selbst in der kleinsten Stufe nicht auf die Zielgröße bringen. Wählen Sie eine größere Zielgröße.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>Der Encoder hörte vor dem Ende auf: Er ist abgestürzt oder wurde beendet. Die Datei ist vielleicht beschädigt oder zu groß für den verfügbaren Speicher.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Der Encoder schrieb kein Ergebnis: Die Datei ist höchstwahrscheinlich beschädigt oder in einer Variante ihres Formats, die der Encoder nicht lesen kann. Prüfen Sie, ob sie sich in einem Bildbetrachter öffnen lässt.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>Der Encoder schrieb ein leeres Ergebnis: Die Datei ist höchstwahrscheinlich beschädigt. Prüfen Sie, ob sie sich in einem Bildbetrachter öffnen lässt.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>Der Encoder meldete einen Fehler; seine Ausgabe galt daher als unzuverlässig und wurde entfernt. Die Datei ist wahrscheinlich beschädigt.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>Das Ergebnis wurde gespeichert, aber Datum oder Rechte des Originals ließen sich nicht übernehmen.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>Das Ergebnis wurde gespeichert, aber das Original ließ sich nicht löschen. Prüfen Sie, ob Sie seinen Ordner ändern dürfen.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>Das Ergebnis verschwand vor seiner Fertigstellung: Ein anderes Programm hat es verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Ein anderes Programm änderte die Datei während der Konvertierung; das Ergebnis wurde verworfen und die Datei behalten. Konvertieren Sie sie erneut, wenn nicht mehr in sie geschrieben wird.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>Das Kopieren der Metadaten wurde nicht fertig; das Ergebnis wurde verworfen. Die Metadaten der Datei sind vielleicht beschädigt: Wählen Sie eine andere Metadaten-Option.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>Das gewählte Format hat keine Dateiendung. Das ist ein Fehler im Programm: Bitte melden Sie ihn.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Die Datei ließ sich nicht dekodieren: Sie ist beschädigt, leer oder in einer Variante ihres Formats, die der Decoder nicht lesen kann. Prüfen Sie, ob sie sich in einem Bildbetrachter öffnen lässt.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>Der Zielordner ließ sich nicht anlegen. Prüfen Sie, ob Sie im übergeordneten Ordner schreiben dürfen.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>Die Größe einer Datei ließ sich nicht lesen. Prüfen Sie, ob ihr Laufwerk noch verbunden ist.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>Der Datenträger ist voll. Geben Sie Platz frei oder wählen Sie einen anderen Zielordner und konvertieren Sie erneut.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Diese Auswahl konvertiert nur JPEG-XL-Dateien; die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>Diese JPEG-XL-Datei enthält keine Daten zum Wiederherstellen eines JPEG: Sie entstand nicht verlustfrei aus einem JPEG. Wandeln Sie sie stattdessen in PNG um.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Diese Auswahl konvertiert nur JPEG-Dateien; die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>Das Bild gibt mehr Pixel an, als das Programm zum Schutz des Arbeitsspeichers dekodiert. Eine beschädigte oder böswillige Datei kann eine solche Größe angeben.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Die Datei ließ sich nicht lesen. Prüfen Sie, ob Sie sie lesen dürfen und ihr Laufwerk noch verbunden ist.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>In den Zielordner lässt sich nichts schreiben. Prüfen Sie, ob Sie darin schreiben dürfen, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>Die Datei ist weit größer, als ihre Pixel erklären – ein Hinweis auf eine beschädigte oder böswillige Datei; sie wurde nicht dekodiert.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>Die Datei enthält kein Bild: Sie ist leer oder endet, bevor ihre Bilddaten beginnen (ein abgebrochener Download oder Kopiervorgang). Suchen Sie eine unversehrte Kopie.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>„Kleinstes Verlustfreies“ hat kein Format zum Ausprobieren. Wählen Sie mindestens ein Format.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>Die Datei endet vor ihren Bilddaten: Sie wurde abgeschnitten (ein abgebrochener Download oder Kopiervorgang) oder ist beschädigt. Der fehlende Teil ist im Ergebnis grau: Vergleichen Sie es mit dem Original.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>Eine andere Datei dieses Durchgangs hat denselben Ergebnisnamen; dieses Ergebnis wurde daher unter einem anderen Namen gespeichert.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP speichert 8 Bit pro Kanal; die höhere Genauigkeit dieses Bildes ging verloren. Wählen Sie JPEG XL, AVIF oder PNG, um sie zu behalten.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>Der Zielwert wurde selbst mit der höchsten Einstellung nicht erreicht; die höchste Einstellung wurde verwendet.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>Der Zielwert wirkt nicht zusammen mit Verkleinern; die Qualitätseinstellung wurde verwendet.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>Das von einem früheren Lauf verzeichnete Ergebnis fehlte oder war verändert; die Datei wurde erneut konvertiert.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>Die Datei liegt schon im Format der Überwachung vor; die Überwachung ließ sie unverändert.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>Der Name des Ergebnisses gehört zum Ergebnis eines anderen Bildes; dieses Ergebnis wurde unter einem anderen Namen gespeichert.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>Das Ergebnis ließ sich zur Bewertung nicht mit der Quelle vergleichen. Die Datei ist vielleicht beschädigt oder ungewöhnlich: Versuchen Sie stattdessen eine feste Qualität.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Ein Programm, das diese Konvertierung braucht, fehlt oder funktioniert nicht. Installieren Sie das in der Meldung genannte Paket.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>Das System verweigerte den Umgang mit einer Datei; die Meldung nennt welche und warum.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Etwas Unvorhergesehenes ist schiefgegangen. Bitte melden Sie es zusammen mit der Meldung.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Das JPEG ist in weit mehr Durchgänge aufgeteilt, als eine Kamera oder ein Programm schreibt; es zu decodieren würde Minuten dauern. So ist eine beschädigte oder feindselige Datei gebaut; sie wurde nicht decodiert.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Die Datei gibt weit mehr Pixel an, als ihre Bytes fassen können: Kein echtes Bild lässt sich so stark komprimieren. So ist eine beschädigte oder feindselige Datei gebaut; sie wurde nicht decodiert.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>Das Bild ist zu klein, um bewertet zu werden, daher wurde die Qualitätseinstellung verwendet.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Ein Konvertierungsprogramm hat ein Problem mit der Datei gemeldet, aber fertig gearbeitet. Das Ergebnis ist wahrscheinlich in Ordnung; die Meldung sagt, was es gefunden hat.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score misst ein einzelnes Bild, eine Animation hat viele. Konvertieren Sie Animationen mit ausgeschaltetem Target Score.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Das Ergebnis sollte genau die Pixel des Originals enthalten, tut es aber nicht. Vor dem Löschen geprüft: Das Original wurde behalten und das Ergebnis nicht gespeichert.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Das Ergebnis sollte genau die ursprüngliche JPEG-Datei zurückgeben, tut es aber nicht. Vor dem Löschen geprüft: Das Original wurde behalten und das Ergebnis nicht gespeichert.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Das Ergebnis ließ sich nicht als Bild öffnen: Es ist beschädigt. Vor dem Löschen geprüft: Das Original wurde behalten und das Ergebnis nicht gespeichert.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Das Ergebnis hat nicht die Größe, die es haben sollte. Vor dem Löschen geprüft: Das Original wurde behalten und das Ergebnis nicht gespeichert.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Das Ergebnis erreicht die Qualität nicht mehr, für die es erstellt wurde. Vor dem Löschen geprüft: Das Original wurde behalten und das Ergebnis nicht gespeichert.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>Das Original konnte nicht gelesen werden, um das Ergebnis damit zu vergleichen; daher wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>Das Ergebnis wurde seit seiner Erstellung verschoben oder gelöscht. Stellen Sie es aus einer Sicherung wieder her oder konvertieren Sie das Original erneut.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>Die Bytes des Ergebnisses haben sich seit seiner Erstellung geändert: Der Datenträger oder ein Programm hat es beschädigt. Stellen Sie es aus einer Sicherung wieder her oder konvertieren Sie das Original erneut.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>Das Original wurde nach der Konvertierung geändert (bearbeitet oder beschädigt), daher steht das Ergebnis nicht mehr dafür. Konvertieren Sie es erneut, wenn die Änderung gewollt war.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>Das Ergebnis wurde erstellt und geprüft, aber der Ausgabeordner hat seinen Namen abgelehnt. Prüfen Sie, ob das Laufwerk noch verbunden ist und Sie dort schreiben dürfen; das Original wurde behalten.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP kann kein so breites oder hohes Bild aufnehmen. Wählen Sie JPEG XL oder AVIF, oder verkleinern Sie das Bild.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Die Einzelbilder der Animation geben weit mehr Pixel an, als ihre Daten enthalten können; beim Dekodieren würden aus einer kleinen Datei Gigabytes. So ist eine beschädigte oder feindselige Datei gebaut; sie wurde nicht dekodiert.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Dieses Bild braucht zum Umwandeln mehr Arbeitsspeicher, als dieser Computer oder Container dem Programm gibt. Schließen Sie andere Programme, geben Sie dem Container mehr Speicher oder verkleinern Sie das Bild zuerst.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Einem Werkzeug ging der ihm zugeteilte Arbeitsspeicher aus, und es hat aufgehört; es wurde nichts geschrieben. Wandeln Sie das Bild mit weniger anderen gleichzeitig um oder geben Sie dem Programm mehr Speicher.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Ein anderes Programm hielt die Datei offen (ein Bildbetrachter, ein Virenscan, ein Synchronisations- oder Vorschaudienst), und sie blieb in Gebrauch, während das Programm wartete. Es ging nichts verloren: Das Original ist, wo es war. Schließen Sie das andere Programm und wandeln Sie erneut um.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>Das Ergebnis hätte den Namen seines eigenen Originals bekommen. „Ersetzen“ ersetzt nie ein Original, außer „Original löschen“ ist eingeschaltet; daher wurde das Ergebnis unter dem nächsten freien Namen gespeichert.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>Das Bild wurde an Ort und Stelle umgewandelt: Mit „Ersetzen“ und „Original löschen“ wurde sein Ergebnis geprüft und bekam dann den Namen des Originals.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>Das Ergebnis hat die richtigen Pixel, aber nicht das Farbprofil des Originals, und würde daher andere Farben zeigen. Wählen Sie eine Metadaten-Option, die das Profil behält, oder ein anderes Format.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>Das Ergebnis wurde nach seiner Erstellung verändert (bearbeitet, ersetzt oder beschädigt): Seine Größe ist nicht die aufgezeichnete. Wandeln Sie das Original erneut um, falls Sie es noch haben.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Original löschen</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Keine Fehlerfenster</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Eingabe – Nicht sortieren</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL – Aufwand 10 erlauben</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI – Nicht progressiv</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Verkleinern – Filter wählbar</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Qualitätsregler – Einzelschritte</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL – Automatische JPEG-Rekompression</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Ton am Ende der Konvertierung</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>JPEG-Encoder</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Zusätzliche Encoder-Parameter</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Register – Bereits konvertierte überspringen</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Merkt sich das Ergebnis jeder Datei in einer SQLite-Datei. Eine früher mit denselben Einstellungen konvertierte Datei und jedes dort verzeichnete Ergebnis werden bei späteren Durchläufen und Ordnerüberwachungen ausgelassen, unabhängig von der Wahl bei „Duplikate“. Legen Sie das Register auf eine lokale Festplatte.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>Registerdatei</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>Registerdatei</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Beim Start ausschalten</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Restzeit wird berechnet …</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Fast fertig …</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 T</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Wie viele Bilder gleichzeitig konvertiert werden. Mehr ist schneller; weniger lässt den Rechner frei für anderes.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Wenn der Name eines Ergebnisses vergeben ist: „Umbenennen“ hängt (1), (2)… an; „Ersetzen“ überschreibt; „Überspringen“ lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Leert die Dateiliste am Ende eines Durchlaufs.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Entfernt jede Quelle, sobald ihr Ergebnis sicher am Platz ist. Für den Fall, dass Sie nur die neuen Dateien wollen.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>„In den Papierkorb“ lässt sich aus dem Papierkorb rückgängig machen, „Endgültig“ nicht.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Legt jedes Ergebnis neben sein Quellbild.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Legt die Ergebnisse in einen Ordner Ihrer Wahl.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>Der Ordner für die Ergebnisse (wird bei Bedarf angelegt).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Wählt den Ausgabeordner.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Baut die Unterordner der hinzugefügten Ordner im Ausgabeordner nach, statt alle Ergebnisse nebeneinander abzulegen.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>Das Format der Ergebnisse. JPEG XL und AVIF sind am kleinsten; JPEG und PNG öffnen sich überall.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>Wie gründlich der Encoder arbeitet: höher ergibt kleinere Dateien und dauert länger. Die Qualität bleibt gleich.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Probiert zwei Aufwandsstufen und behält das kleinere Ergebnis. Langsamer; für Archive, in denen jedes Byte zählt.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Sichtbare Qualität: höher sieht besser aus und ergibt größere Dateien. 70–90 passt für die meisten Fotos.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Erhält jedes Pixel exakt. Für Bildschirmfotos, Zeichnungen und Originale; Fotos werden viel größer.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Braucht viel mehr Zeit für etwas kleinere verlustfreie Dateien.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>Der modulare Modus von JPEG XL für verlustbehaftete Bilder: passt eher zu Zeichnungen und Flächen als zu Fotos.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Nimmt verlustfreies PNG unter die probierten Formate auf; das kleinste Ergebnis bleibt.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Nimmt verlustfreies WebP unter die probierten Formate auf; das kleinste Ergebnis bleibt.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Nimmt verlustfreies JPEG XL unter die probierten Formate auf; das kleinste Ergebnis bleibt.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>Wie fein die Farbe gespeichert wird. 4:4:4 erhält scharfe farbige Kanten; 4:2:0 ist kleiner.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Enthält eine JPEG-XL-Datei kein wiederherstellbares JPEG, wird sie nach PNG dekodiert statt zu scheitern.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Verkleinert große Bilder vor dem Konvertieren. Kleinere Bilder werden nie vergrößert.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Wie die neue Größe bestimmt wird: ein Prozentsatz, ein Rahmen, die längste oder kürzeste Seite oder eine Dateigröße.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>Die neue Größe in Prozent des Originals.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>Die größte erlaubte Breite; das Seitenverhältnis bleibt.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>Die größte erlaubte Höhe; das Seitenverhältnis bleibt.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>Die größte erlaubte Ergebnisgröße; das Bild wird verkleinert, bis es passt.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>Die höchstens erlaubte Länge der längeren Seite.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>Die höchstens erlaubte Länge der kürzeren Seite.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>Der Filter zum Verkleinern. „Standard“ passt für Fotos; andere eher für Zeichnungen oder Pixelgrafik.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Gibt jedem Ergebnis Datum und Uhrzeit seiner Quelldatei, damit Foto-Programme es wie zuvor einsortieren.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>Was mit Kameradaten, Ort und Farbprofil geschieht: die Vorgabe des Encoders, oder ExifTool kopiert oder entfernt sie. „Alles entfernen“ entfernt auch das Farbprofil.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Wechselt zwischen dunklem und hellem Design.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Schaltet „Verkleinern“ bei jedem Programmstart aus, damit kein Durchlauf versehentlich Bilder verkleinert.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Schaltet „Original löschen“ bei jedem Programmstart aus, damit kein Durchlauf versehentlich Quellen entfernt.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>Öffnet die Fehlertabelle nach einem Durchlauf nicht von selbst; die Zusammenfassung zählt die Fehler trotzdem.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Belässt die Dateiliste in der Reihenfolge des Hinzufügens, in der auch konvertiert wird.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Erlaubt den Aufwand 10 von JPEG XL: sehr langsam, für die letzten Bytes.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Schreibt JPEGs, die von oben nach unten statt von unscharf zu scharf laden; manche alten Geräte brauchen das.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Zeigt die Wahl des Verkleinerungsfilters im Reiter Ändern.</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Lässt den Qualitätsregler in Einzelschritten laufen.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Konvertiert JPEG-Quellen verlustfrei nach JPEG XL (etwa 20 % kleiner und umkehrbar), unabhängig von der Qualitätseinstellung.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Spielt am Ende eines Durchlaufs einen Ton, für lange Durchläufe, die nebenher laufen.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>Die Lautstärke des Schlusstons.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>Der JPEG-Encoder: JPEGLI ergibt bei gleicher Qualität kleinere Dateien; libjpeg ist der klassische.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Übergibt den Encodern unten zusätzliche Argumente. Für Fachleute: falsche Argumente lassen Konvertierungen scheitern.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Zusätzliche Argumente für cjxl (JPEG XL), durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Zusätzliche Argumente für avifenc (AVIF), durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Zusätzliche Argumente für cjpegli (JPEG), durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Zusätzliche Argumente für ImageMagick (WebP, JPEG mit libjpeg), durch Leerzeichen getrennt.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>Eine neue Version ist verfügbar (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>Im JSON fehlt der Schlüssel &apos;latest_version&apos;</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Mehr lesen</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateRunner</name>
    <message>
        <source>Version file not found.</source>
        <translation>Versionsdatei nicht gefunden.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Interner Serverfehler.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Fehler, Statuscode: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>Das JSON konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>Keine Verbindung zum Server.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>Überwachte Dateien</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>Überwachte Dateien</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Fehler anzeigen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>System Tools</source>
        <translation>Systemwerkzeuge</translation>
    </message>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS ist „%1“; möglich sind „bundled“ und „system“.</translation>
    </message>
</context>
</TS>

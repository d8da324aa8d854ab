<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;licentie&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;derden&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Fout melden</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doneren</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n bestand): %2</numerusform>
            <numerusform>%1 (%n bestanden): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>en nog %n soort probleem; zie ‘Fouten tonen’.</numerusform>
            <numerusform>en nog %n soorten problemen; zie ‘Fouten tonen’.</numerusform>
        </translation>
    </message>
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
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Fouten tonen</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversie voltooid</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Bestanden:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Opgeslagen in:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemen:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n geconverteerd</numerusform>
            <numerusform>%n geconverteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n met waarschuwing)</numerusform>
            <numerusform> (%n met waarschuwingen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n overgeslagen (resultaat bestond al)</numerusform>
            <numerusform>%n overgeslagen (resultaat bestond al)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n ongewijzigd gelaten (te weinig besparing)</numerusform>
            <numerusform>%n ongewijzigd gelaten (te weinig besparing)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n geannuleerd</numerusform>
            <numerusform>%n geannuleerd</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>Het bestand is geconverteerd.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>Het bestand is geconverteerd.</numerusform>
            <numerusform>Alle %n bestanden zijn geconverteerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%n van %1 bestanden is geconverteerd.</numerusform>
            <numerusform>%n van %1 bestanden zijn geconverteerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>niets geconverteerd</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>geen nieuwe bestanden</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n map onder %1</numerusform>
            <numerusform>%n mappen onder %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Fouten tonen (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
Bestanden: %2
Grootte: %3
Tijd: %4
Opgeslagen in: %5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Rapport wordt geschreven…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Rapport openen</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Een pagina voor de webbrowser met de totalen, de besparing van elk bestand, de bestanden die het minst bespaarden of het laagst scoorden met afbeeldingen voor en na, en elke fout.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Verliesvrije JPEG-hercompressie</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>JPEG-reconstructie</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Kleinste verliesvrije</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Encoder - Wissen</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Encoder - Behouden</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - Wissen</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - Behouden</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - Alles wissen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Kortste zijde</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Langste zijde</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Naar prullenbak</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Definitief</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Kleinste bij doelscore</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Er zijn fouten opgetreden</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Opslaan als bestand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Fouten opslaan</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Lege lijst</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>De foutenlijst is leeg; er valt niets op te slaan.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>Bestand opslaan mislukt</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>Geconverteerd</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>bespaart maar %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>Het resultaat bespaarde minder dan ‘Alleen houden bij besparing van ten minste’ vraagt; het is weggegooid en het bestand is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Geconverteerd, met een waarschuwing (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Geconverteerd, met waarschuwingen (%1)</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, score %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>Te converteren bestanden</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Sleep afbeeldingen of mappen hierheen</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst leegmaken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Converteert het gekozen bestand met de huidige instellingen in een privémap en toont het naast het origineel (spatie).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>De map is niet gevonden.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Map volgen</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Converteert elke afbeelding die in een map binnenkomt, met de huidige instellingen, tot u stopt met volgen</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Stoppen met volgen</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>Gevolgde bestanden</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Elk bestand dat het volgen oppakte, met wat ermee gebeurde en waarom.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Afbeeldingen uit een map toevoegen</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Een map volgen</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Bestanden toevoegen… %L1 in de lijst</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 bestand, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 bestanden, %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Conversie bezig</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Er worden afbeeldingen geconverteerd. Conversie stoppen en sluiten?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Stoppen en sluiten</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Doorgaan met converteren</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Converteren…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: poging %2, score %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Stoppen na de huidige bestanden…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Het rapport</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>Register schrijven mislukt: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabbladen</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Systeemgereedschap</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Nog bestanden aan het toevoegen</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>De bestandslijst wordt nog gevuld. Converteer als ze compleet is, of annuleer het toevoegen op het tabblad Invoer.</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Een map volgen</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Er wordt een map gevolgd. Stop met volgen op het tabblad Invoer om de lijst te converteren.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Register controleren…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>Het register kon niet worden gebruikt: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Niets te converteren</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>Volgens het register is elk bestand met deze instellingen al gedaan (%1 eerder geconverteerd, %2 eerder mislukt, %3 resultaten van eerdere reeksen).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Conversie starten…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>De map is niet gevonden.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Volgen gestopt; lopende bestanden worden afgemaakt…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>%1 volgen: %2 geconverteerd</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 mislukt</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 overgeslagen</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (%1 bezig)</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Gestopt met volgen van %1.</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>%1 van %2 afbeeldingen geconverteerd</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversie voltooid</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Kestrova-reeks</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Rapport openen</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Het rapport kon niet worden geschreven naar %1: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Schalen naar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Max. breedte</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Max. hoogte</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Max. grootte</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Herbemonstering</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Datum &amp;&amp; tijd behouden</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Lege lijst</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>De bestandslijst is leeg.
Sleep afbeeldingen (of mappen) naar het programma om ze toe te voegen.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Geen uitvoermap</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>‘Eigen’ is gekozen, maar er is geen map opgegeven.
Voer een map in (of kies er een met de knop met 3 puntjes), of kies ‘Bronmap’.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Toegangsfout</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Zorg dat het uitvoerpad bereikbaar is
en dat u erin mag schrijven.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Padconflict</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Een relatief pad gaat niet samen met ‘Mapstructuur behouden’.
Voer een absoluut pad in (of kies er een met de knop met 3 puntjes).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Formaatfout</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Kies minstens één formaat.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Verkleinen uitgeschakeld</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>Verkleinen is uitgeschakeld,
omdat het niet beschikbaar is voor ‘Kleinste verliesvrije’.</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Doelscore nodig</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>„Kleinste bij doelscore” bewaart het kleinste resultaat dat een score haalt.
Zet „Doelscore” aan en kies de score.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>Verkleinen is uitgeschakeld,
omdat het niet beschikbaar is voor „Kleinste bij doelscore”</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>Lijst leegmaken</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Origineel verwijderen</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Bronmap</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Eigen uitvoermap</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Mapstructuur behouden</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Inspanning</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verliesvrij</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Max. compressie</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Modus met verlies</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Modulair</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Chroma-subsampling</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>PNG als uitwijk</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Doelscore</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>In plaats van één kwaliteit voor elke afbeelding zoekt dit per afbeelding de instelling waarvan het resultaat minstens zo hoog scoort (SSIMULACRA2: 90 zeer hoog, 80 hoog, 70 gemiddeld) bij de kleinste grootte. JPEG XL, AVIF, WebP en JPEG. Elke afbeelding wordt een paar keer gecodeerd.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Doelscore</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Vaste doelscores</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 gemiddeld, 80 hoog, 90 zeer hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Alleen houden bij besparing van ten minste</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Een resultaat dat minder bespaart dan dit deel van de grootte van de bron wordt niet geschreven; de bron blijft (ook met ‘Origineel verwijderen’) en het bestand wordt als overgeslagen gemeld.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Minimale besparing in procent</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversie</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Dubbele namen</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>Na conversie</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Hoe verwijderen</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Controleren vóór verwijderen</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Voordat een origineel wordt verwijderd, wordt het resultaat geopend en ermee vergeleken: elke pixel van een verliesvrij resultaat, het herstelde bestand van een opnieuw gecomprimeerde JPEG, de grootte (en score) van elk ander. Een resultaat dat niet slaagt, wordt niet opgeslagen en het origineel blijft bewaard.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>Ook JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>„Kleinste bij doelscore” probeert voor elke afbeelding JPEG XL, AVIF en WebP en bewaart het kleinste resultaat dat de score haalt; hiermee ook JPEG.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>Geen tijdelijke map voor het voorbeeld: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>Het bestand is niet geconverteerd (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>De afbeeldingen konden niet worden gelezen om te tonen.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>verliesvrij</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>k %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (de reeks zou het overslaan: bespaart maar %1 %)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Toont de afbeeldingen pixel voor pixel (sleep om ze te verschuiven) of passend in het venster.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Voorbeeld - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>%1 converteren…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>Het voorbeeld is mislukt.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>Voor: %1   Na: %2 (%3%4 %)   Score: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>Een tijdelijk bestand van de conversie kon niet worden geschreven, gelezen of verwijderd. Controleer of de uitvoermap vrije ruimte heeft en of u erin mag schrijven.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>Het bestand is er niet meer: het is verplaatst, hernoemd of verwijderd nadat het aan de lijst was toegevoegd.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Geen geïnstalleerd programma kan dit soort bestand lezen. Installeer de decoder uit de melding, of converteer het bestand eerst naar een ander formaat.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Dit soort bestand kan niet naar het gekozen formaat worden geconverteerd. Kies er een ander formaat voor.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Geanimeerde afbeeldingen kunnen niet worden verkleind. Converteer dit bestand met verkleinen uit.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>Het aantal pagina’s in het bestand kon niet worden gelezen: het bestand is waarschijnlijk beschadigd.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>Het bestand bevat meerdere pagina’s; alleen losse afbeeldingen kunnen worden geconverteerd. Splits het eerst in losse afbeeldingen.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>De afbeelding kan zelfs op de kleinste schaal niet zo klein worden als de gevraagde bestandsgrootte. Kies een grotere grootte.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>De encoder stopte voordat hij klaar was: hij crashte of werd gestopt. Het bestand is misschien beschadigd of te groot voor het beschikbare geheugen.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>De encoder schreef geen resultaat: het bestand is zeer waarschijnlijk beschadigd, of in een variant van het formaat die de encoder niet kan lezen. Controleer of het opent in een afbeeldingsviewer.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>De encoder schreef een leeg resultaat: het bestand is zeer waarschijnlijk beschadigd. Controleer of het opent in een afbeeldingsviewer.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>De encoder meldde een fout; de uitvoer was daarom onbetrouwbaar en is verwijderd. Het bestand is waarschijnlijk beschadigd.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>Het resultaat is opgeslagen, maar de datum of rechten van het origineel konden er niet op worden overgenomen.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>Het resultaat is opgeslagen, maar het origineel kon niet worden verwijderd. Controleer of u de map mag wijzigen.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>Het resultaat verdween voordat het klaar was: een ander programma heeft het verplaatst of verwijderd.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Een ander programma wijzigde het bestand tijdens het converteren; het resultaat is weggegooid en het bestand bewaard. Converteer het opnieuw als er niet meer in geschreven wordt.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>Het kopiëren van de metadata is niet afgerond; het resultaat is weggegooid. De metadata van het bestand zijn misschien beschadigd: kies een andere metadata-optie.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>Het gekozen formaat heeft geen bestandsextensie. Dit is een fout in het programma: meld het alstublieft.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Het bestand kon niet worden gedecodeerd: het is beschadigd, leeg, of in een variant van het formaat die de decoder niet kan lezen. Controleer of het opent in een afbeeldingsviewer.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>De uitvoermap kon niet worden gemaakt. Controleer of u in de bovenliggende map mag schrijven.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>De grootte van een bestand kon niet worden gelezen. Controleer of de schijf nog is aangesloten.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>De schijf is vol. Maak ruimte vrij of kies een andere uitvoermap en converteer opnieuw.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Deze keuze converteert alleen JPEG XL-bestanden; het bestand is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>Dit JPEG XL-bestand bevat geen gegevens om een JPEG terug te zetten: het is niet verliesvrij uit een JPEG gemaakt. Decodeer het in plaats daarvan naar PNG.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Deze keuze converteert alleen JPEG-bestanden; het bestand is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>De afbeelding geeft meer pixels op dan het programma decodeert, om het geheugen van de computer te beschermen. Een beschadigd of kwaadwillig bestand kan zo’n grootte opgeven.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Het bestand kon niet worden gelezen. Controleer of u het mag lezen en of de schijf nog is aangesloten.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>In de uitvoermap kan niets worden geschreven. Controleer of u erin mag schrijven, of kies een andere map.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>Het bestand is veel groter dan de pixels verklaren, wat wijst op een beschadigd of kwaadwillig bestand; het is niet gedecodeerd.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>Het bestand bevat geen afbeelding: het is leeg, of het eindigt voordat de beeldgegevens beginnen (een onderbroken download of kopie). Zoek een intacte kopie.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>‘Kleinste verliesvrije’ heeft geen formaat om te proberen. Kies minstens één formaat.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>Het bestand eindigt vóór het einde van de beeldgegevens: het is afgekapt (een onderbroken download of kopie) of beschadigd. Het ontbrekende deel is grijs in het resultaat: vergelijk het met het origineel.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>Een ander bestand in deze reeks heeft dezelfde resultaatnaam; dit resultaat is onder een andere naam opgeslagen.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP slaat 8 bits per kanaal op; de extra precisie van deze afbeelding is verloren gegaan. Kies JPEG XL, AVIF of PNG om die te behouden.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>De doelscore is zelfs met de hoogste instelling niet gehaald; de hoogste instelling is gebruikt.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>Doelscore werkt niet samen met verkleinen; de kwaliteitsinstelling is gebruikt.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>Het resultaat dat een eerdere run vastlegde ontbrak of was gewijzigd; het bestand is opnieuw geconverteerd.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>Het bestand heeft al het formaat van het volgen; het volgen liet het ongemoeid.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>De naam van het resultaat hoort bij het resultaat van een andere afbeelding; dit resultaat is onder een andere naam opgeslagen.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>Het resultaat kon niet met de bron worden vergeleken om het te scoren. Het bestand is misschien beschadigd of ongebruikelijk: probeer een vaste kwaliteit.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Een programma dat deze conversie nodig heeft ontbreekt of werkt niet. Installeer het pakket uit de melding.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>Het systeem weigerde een bestand te verwerken; de melding zegt welk en waarom.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Er ging iets mis dat het programma niet voorzag. Meld het alstublieft samen met de melding.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>De JPEG is opgedeeld in veel meer doorgangen dan een camera of programma ooit schrijft, en decoderen zou minuten duren. Zo is een beschadigd of vijandig bestand gebouwd; het is niet gedecodeerd.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Het bestand geeft veel meer pixels op dan zijn bytes kunnen bevatten: geen echte afbeelding comprimeert zo sterk. Zo is een beschadigd of vijandig bestand gebouwd; het is niet gedecodeerd.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>De afbeelding is te klein om te scoren, dus is de kwaliteitsinstelling gebruikt.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Een conversieprogramma meldde een probleem met het bestand, maar werd voltooid. Het resultaat is waarschijnlijk in orde; de melding zegt wat het vond.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score meet één afbeelding, en een animatie heeft er vele. Converteer animaties met Target Score uitgeschakeld.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Het resultaat zou precies de pixels van het origineel moeten bevatten, maar dat doet het niet. Gecontroleerd vóór het verwijderen: het origineel is bewaard en het resultaat niet opgeslagen.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Het resultaat zou precies het oorspronkelijke JPEG-bestand moeten teruggeven, maar dat doet het niet. Gecontroleerd vóór het verwijderen: het origineel is bewaard en het resultaat niet opgeslagen.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Het resultaat kon niet als afbeelding worden geopend: het is beschadigd. Gecontroleerd vóór het verwijderen: het origineel is bewaard en het resultaat niet opgeslagen.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Het resultaat heeft niet de grootte die het zou moeten hebben. Gecontroleerd vóór het verwijderen: het origineel is bewaard en het resultaat niet opgeslagen.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Het resultaat haalt niet meer de kwaliteit waarvoor het is gemaakt. Gecontroleerd vóór het verwijderen: het origineel is bewaard en het resultaat niet opgeslagen.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>Het origineel kon niet worden gelezen om het resultaat ermee te vergelijken, dus er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>Het resultaat is verplaatst of verwijderd nadat het is gemaakt. Zet het terug uit een back-up of converteer het origineel opnieuw.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>De bytes van het resultaat zijn veranderd nadat het is gemaakt: de schijf of een programma heeft het beschadigd. Zet het terug uit een back-up of converteer het origineel opnieuw.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>Het origineel is na de conversie gewijzigd (bewerkt of beschadigd), dus het resultaat staat er niet meer voor. Converteer het opnieuw als de wijziging bedoeld was.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>Het resultaat is gemaakt en gecontroleerd, maar de uitvoermap weigerde de naam. Controleer of de schijf nog verbonden is en of u daar mag schrijven; het origineel is bewaard.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP kan geen afbeelding bevatten die zo breed of hoog is. Kies JPEG XL of AVIF, of verklein de afbeelding.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>De beelden van de animatie geven veel meer pixels op dan hun gegevens kunnen bevatten; decoderen zou uit een klein bestand gigabytes vullen. Een beschadigd of vijandig bestand is zo gebouwd; het is niet gedecodeerd.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Voor het omzetten van deze afbeelding is meer geheugen nodig dan deze computer of container het programma geeft. Sluit andere programma&apos;s, geef de container meer geheugen of verklein de afbeelding eerst.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Een hulpprogramma had niet genoeg aan het geheugen dat het kreeg en is gestopt; er is niets geschreven. Zet de afbeelding om met minder andere tegelijk, of geef het programma meer geheugen.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Een ander programma hield het bestand open (een viewer, een virusscan, een synchronisatie- of miniatuurdienst), en het bleef in gebruik terwijl het programma wachtte. Er is niets verloren: het origineel staat waar het stond. Sluit het andere programma en converteer opnieuw.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>Het resultaat zou de naam van zijn eigen origineel hebben gekregen. „Vervangen” vervangt nooit een origineel, tenzij „Origineel verwijderen” aan staat; daarom is het resultaat onder de volgende vrije naam opgeslagen.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>De afbeelding is ter plaatse omgezet: met „Vervangen” en „Origineel verwijderen” aan is het resultaat gecontroleerd en heeft het daarna de naam van het origineel gekregen.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>Het resultaat heeft de juiste pixels maar niet het kleurprofiel van het origineel, en zou dus andere kleuren tonen. Kies een metadata-optie die het profiel behoudt, of een ander formaat.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>Het resultaat is na het maken veranderd (bewerkt, vervangen of beschadigd): de grootte is niet de vastgelegde. Zet het origineel opnieuw om als u het nog hebt.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Donker thema</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Origineel verwijderen</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Geen foutvensters</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Invoer - Niet sorteren</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - Inspanning 10 toestaan</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - Geen progressieve opbouw</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Verkleinen - Eigen herbemonstering</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Kwaliteitsschuif - Per waarde verspringen</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - Automatische JPEG-hercompressie</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Geluid na afloop van conversie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>JPEG-encoder</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Extra encoderparameters</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Register - Eerder geconverteerde overslaan</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Onthoudt de uitkomst van elk bestand in een SQLite-bestand. Een bestand dat eerder met dezelfde instellingen is geconverteerd, en elk resultaat dat erin staat, blijft buiten latere reeksen en gevolgde mappen, wat de keuze bij dubbele namen ook is. Bewaar het register op een lokale schijf.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>Registerbestand</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>Registerbestand</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversie</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Uitschakelen bij starten</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Na</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Resterende tijd berekenen…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Bijna klaar…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Hoeveel afbeeldingen tegelijk converteren. Meer is sneller; minder laat de computer vrij voor ander werk.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Als de naam van een resultaat al bestaat: ‘Hernoemen’ voegt (1), (2)… toe; ‘Vervangen’ overschrijft; ‘Overslaan’ laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Maakt de bestandslijst leeg na een reeks.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Verwijdert elke bron zodra het resultaat veilig op zijn plaats staat. Gebruik dit als u alleen de nieuwe bestanden wilt.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>‘Naar prullenbak’ kunt u vanuit de prullenbak ongedaan maken; ‘Definitief’ niet.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Zet elk resultaat naast de bronafbeelding.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Zet de resultaten in één map naar keuze.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>De map voor de resultaten (wordt gemaakt als hij ontbreekt).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Kiest de uitvoermap.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Bouwt de submappen van de toegevoegde mappen na in de uitvoermap, in plaats van alle resultaten naast elkaar te zetten.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>Het formaat van de resultaten. JPEG XL en AVIF zijn het kleinst; JPEG en PNG openen overal.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>Hoe hard de encoder werkt: hoger geeft kleinere bestanden en duurt langer. De kwaliteit blijft gelijk.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Probeert twee inspanningen en houdt het kleinste resultaat. Trager; voor archieven waar elke byte telt.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Beeldkwaliteit: hoger ziet er beter uit en geeft grotere bestanden. 70–90 past bij de meeste foto’s.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Behoudt elke pixel precies. Voor schermafbeeldingen, tekeningen en masters; foto’s worden veel groter.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Besteedt veel meer tijd aan iets kleinere verliesvrije bestanden.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>De modulaire modus van JPEG XL voor afbeeldingen met verlies: past soms beter bij tekeningen en vlakke kleuren dan bij foto’s.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Neemt verliesvrije PNG mee in de geprobeerde formaten; het kleinste resultaat blijft.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Neemt verliesvrije WebP mee in de geprobeerde formaten; het kleinste resultaat blijft.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Neemt verliesvrije JPEG XL mee in de geprobeerde formaten; het kleinste resultaat blijft.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>Hoe fijn kleur wordt opgeslagen. 4:4:4 houdt gekleurde randen scherp; 4:2:0 is kleiner.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Als een JPEG XL-bestand geen JPEG bevat om terug te zetten, decodeert het naar PNG in plaats van te mislukken.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Maakt grote afbeeldingen kleiner vóór het converteren. Kleinere afbeeldingen worden nooit groter.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Hoe de nieuwe grootte wordt gekozen: een percentage, een kader, de langste of kortste zijde, of een bestandsgrootte.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>De nieuwe grootte als percentage van het origineel.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>De grootste breedte van een afbeelding; de verhouding blijft.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>De grootste hoogte van een afbeelding; de verhouding blijft.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>De grootste grootte van een resultaat; de afbeelding wordt verkleind tot het past.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>De grootste lengte van de langste zijde.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>De grootste lengte van de kortste zijde.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>Het filter om afbeeldingen te verkleinen. ‘Standaard’ past bij foto’s; andere passen soms beter bij tekeningen of pixelart.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Geeft elk resultaat de datum en tijd van het bronbestand, zodat fotoprogramma’s het sorteren zoals voorheen.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>Wat er gebeurt met cameragegevens, locatie en kleurprofiel: wat de encoder standaard doet, of ExifTool dat ze kopieert of verwijdert. ‘Alles wissen’ verwijdert ook het kleurprofiel.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Wisselt tussen het donkere en het lichte thema.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Zet ‘Verkleinen’ uit bij elke start van het programma, zodat geen reeks per ongeluk afbeeldingen verkleint.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Zet ‘Origineel verwijderen’ uit bij elke start van het programma, zodat geen reeks per ongeluk bronnen verwijdert.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>Opent de foutentabel niet vanzelf na een reeks; de samenvatting telt de fouten nog steeds.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Houdt de lijst in de volgorde waarin bestanden zijn toegevoegd, wat ook de volgorde van converteren is.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Staat inspanning 10 van JPEG XL toe: heel traag, voor de laatste bytes.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Schrijft JPEG’s die van boven naar beneden laden in plaats van wazig naar scherp; sommige oude apparaten hebben dat nodig.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Toont de keuze van het herbemonsteringsfilter op het tabblad Aanpassen.</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Laat de kwaliteitsschuif per stap bewegen.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Converteert JPEG-bronnen verliesvrij naar JPEG XL (ongeveer 20 % kleiner en omkeerbaar), ongeacht de kwaliteitsinstelling.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Speelt een geluid af na een reeks, voor lange reeksen die u laat lopen.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>Het volume van het eindgeluid.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>De JPEG-encoder: JPEGLI geeft kleinere bestanden bij dezelfde kwaliteit; libjpeg is de klassieke.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Geeft extra argumenten door aan de encoders hieronder. Voor experts: verkeerde argumenten laten conversies mislukken.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Extra argumenten voor cjxl (JPEG XL), gescheiden door spaties.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Extra argumenten voor avifenc (AVIF), gescheiden door spaties.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Extra argumenten voor cjpegli (JPEG), gescheiden door spaties.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Extra argumenten voor ImageMagick (WebP, JPEG met libjpeg), gescheiden door spaties.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>Er is een nieuwe versie beschikbaar (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Deze versie is actueel.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>De sleutel &apos;latest_version&apos; ontbreekt in de JSON</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Meer lezen</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Link openen</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Updatecontrole</translation>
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
        <translation>Versiebestand niet gevonden.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Interne serverfout.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Fout, statuscode: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>JSON lezen mislukt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>Kon geen verbinding maken met de server.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>Gevolgde bestanden</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>Gevolgde bestanden</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Fouten tonen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS is ‘%1’; het kan ‘bundled’ of ‘system’ zijn.</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Systeemgereedschap</translation>
    </message>
</context>
</TS>

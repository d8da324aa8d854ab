<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;licenza&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;terze parti&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Dona</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n file): %2</numerusform>
            <numerusform>%1 (%n file): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>e %n altro tipo di problema; vedi «Mostra errori».</numerusform>
            <numerusform>e altri %n tipi di problema; vedi «Mostra errori».</numerusform>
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
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Mostra errori</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Salvati in:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertito</numerusform>
            <numerusform>%n convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n con avviso)</numerusform>
            <numerusform> (%n con avvisi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n saltato (risultato già presente)</numerusform>
            <numerusform>%n saltati (risultato già presente)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n lasciato com&apos;era (risparmio troppo basso)</numerusform>
            <numerusform>%n lasciati com&apos;erano (risparmio troppo basso)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n annullato</numerusform>
            <numerusform>%n annullati</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>Il file è stato convertito.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>Il file è stato convertito.</numerusform>
            <numerusform>Tutti i %n file sono stati convertiti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%n file su %1 è stato convertito.</numerusform>
            <numerusform>%n file su %1 sono stati convertiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>nulla convertito</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>nessun file nuovo</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n cartella in %1</numerusform>
            <numerusform>%n cartelle in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Mostra errori (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
File: %2
Dimensione: %3
Tempo: %4
Salvati in: %5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Scrittura del rapporto…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Apri rapporto</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Una pagina per il browser con i totali, il risparmio di ogni file, i file che hanno risparmiato meno o ottenuto il punteggio più basso con immagini prima e dopo, e ogni errore.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Ricompressione JPEG senza perdita</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>Ricostruzione JPEG</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Senza perdita più piccolo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Codificatore - Rimuovi</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Codificatore - Conserva</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - Rimuovi</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - Conserva</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - Rimozione totale</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Lato più corto</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Lato più lungo</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Nel cestino</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Definitivamente</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Più piccolo al punteggio obiettivo</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Si sono verificati errori</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Spiegazione</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Salva errori</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Elenco vuoto</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>L&apos;elenco degli errori è vuoto, non c&apos;è nulla da salvare.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>Impossibile salvare il file</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>Convertito</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>risparmia solo il %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>Il risultato risparmiava meno di quanto chiede «Tieni se risparmia almeno»: è stato scartato e il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Convertito, con un avviso (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Convertito, con avvisi (%1)</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, punteggio %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Est.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>File da convertire</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Trascina qui immagini o cartelle</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Converte il file selezionato con le impostazioni attuali in una cartella privata e lo mostra accanto all&apos;originale (Spazio).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Aggiunta dei file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Cartella non trovata.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Sorveglia cartella</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Converte ogni immagine che arriva in una cartella, con le impostazioni attuali, finché non interrompi la sorveglianza</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Interrompi sorveglianza</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>File sorvegliati</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Ogni file preso dalla sorveglianza, con il suo esito e il motivo.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Aggiungi immagini da una cartella</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Sorveglia una cartella</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Aggiunta dei file… %L1 nell&apos;elenco</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 file, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 file, %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Conversione in corso</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Le immagini sono in conversione. Interrompere la conversione e chiudere?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Interrompi e chiudi</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Continua a convertire</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversione…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: tentativo %2, punteggio %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Interruzione dopo i file in corso…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Il rapporto</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>Scrittura del registro non riuscita: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Strumenti di sistema</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Aggiunta dei file in corso</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>L&apos;elenco dei file si sta ancora riempiendo. Converti quando è completo, oppure annulla l&apos;aggiunta nella scheda Ingresso.</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Sorveglianza di una cartella</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Una cartella è sorvegliata. Interrompi la sorveglianza nella scheda Ingresso per convertire l&apos;elenco.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Controllo del registro…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>Impossibile usare il registro: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Nulla da convertire</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>Il registro dà ogni file per fatto con queste impostazioni (%1 convertiti prima, %2 non riusciti prima, %3 risultati di lotti precedenti).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Avvio della conversione…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Cartella non trovata.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Sorveglianza interrotta; completamento dei file in corso…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>Sorveglianza di %1: %2 convertiti</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 non riusciti</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 saltati</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (in conversione %1)</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Sorveglianza di %1 interrotta.</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>Convertite %1 immagini su %2</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Lotto Kestrova</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Apri rapporto</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Impossibile scrivere il rapporto in %1: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Scala a</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Larghezza max</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Altezza max</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Dimensione max</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Ricampionamento</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Conserva data &amp;&amp; ora</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Riduzione</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Varie</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Elenco vuoto</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>L&apos;elenco dei file è vuoto.
Trascina immagini (o cartelle) sul programma per aggiungerle.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Nessuna cartella di uscita</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>È scelto «Personalizzata», ma non è indicata alcuna cartella.
Scrivi una cartella (o sceglila con il pulsante con i 3 puntini), oppure scegli «Cartella di origine».</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Errore di accesso</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Verifica che il percorso di uscita sia raggiungibile
e che tu possa scriverci.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Conflitto di percorso</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Un percorso relativo non si può combinare con «Mantieni struttura cartelle».
Scrivi un percorso assoluto (o sceglilo con il pulsante con i 3 puntini).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Errore di formato</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Scegli almeno un formato.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Riduzione disattivata</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>La riduzione è stata disattivata,
perché non è disponibile per «Senza perdita più piccolo».</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Serve un punteggio obiettivo</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>«Più piccolo al punteggio obiettivo» tiene il risultato più piccolo che raggiunge un punteggio.
Attiva «Punteggio obiettivo» e scegli il punteggio.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>La riduzione è stata disattivata,
perché non è disponibile per «Più piccolo al punteggio obiettivo»</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Scegli cartella di uscita</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Elimina originale</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Cartella di uscita personalizzata</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Mantieni struttura cartelle</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Sforzo</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Intelligente</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Senza perdita</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Compressione massima</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Modalità con perdita</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Modulare</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Sottocampionamento crominanza</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>PNG di riserva</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Punteggio obiettivo</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>Invece di una sola qualità per tutte le immagini, trova per ogni immagine l&apos;impostazione il cui risultato ottiene almeno questo punteggio (SSIMULACRA2: 90 molto alta, 80 alta, 70 media) con la dimensione minore. JPEG XL, AVIF, WebP e JPEG. Ogni immagine viene codificata alcune volte.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Punteggio obiettivo</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Valori del punteggio obiettivo</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 media, 80 alta, 90 molto alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Molto alta</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Tieni se risparmia almeno</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Un risultato che risparmia meno di questa parte della dimensione dell&apos;origine non viene scritto; l&apos;origine resta (anche con «Elimina originale») e il file risulta saltato.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Risparmio minimo in percentuale</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicati</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>Dopo la conversione</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Come eliminare</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Verifica prima di eliminare</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Prima di eliminare un originale, il suo risultato viene aperto e confrontato con esso: ogni pixel di un risultato senza perdita, il file ricostruito di un JPEG ricompresso, la dimensione (e il punteggio) di ogni altro. Un risultato che non supera la verifica non viene salvato e l&apos;originale viene mantenuto.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>Anche JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>«Più piccolo al punteggio obiettivo» prova JPEG XL, AVIF e WebP per ogni immagine e tiene il risultato più piccolo che raggiunge il punteggio; con questa opzione, anche JPEG.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>Nessuna cartella temporanea per l&apos;anteprima: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>Il file non è stato convertito (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>Impossibile leggere le immagini da mostrare.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>senza perdita</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>q %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (il lotto lo salterebbe: risparmia solo il %1 %)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Mostra le immagini pixel per pixel (trascina per spostarle) o adattate alla finestra.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Anteprima - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>Conversione di %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>Anteprima non riuscita.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>Prima: %1   Dopo: %2 (%3%4 %)   Punteggio: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>Impossibile scrivere, leggere o rimuovere un file temporaneo della conversione. Verifica che la cartella di uscita abbia spazio libero e che tu possa scriverci.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>Il file non c&apos;è più: è stato spostato, rinominato o eliminato dopo essere stato aggiunto all&apos;elenco.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Nessun programma installato legge questo tipo di file. Installa il decodificatore indicato nel messaggio o converti prima il file in un altro formato.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Questo tipo di file non si può convertire nel formato scelto. Scegli un altro formato.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Le immagini animate non si possono ridurre. Converti questo file con la riduzione disattivata.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>Impossibile leggere il numero di pagine del file: probabilmente è danneggiato.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>Il file contiene più pagine; si possono convertire solo immagini singole. Dividilo prima in immagini singole.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>L&apos;immagine non può arrivare alla dimensione di file richiesta, nemmeno alla scala più piccola. Scegli una dimensione maggiore.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>Il codificatore si è fermato prima di finire: si è bloccato o è stato fermato. Il file potrebbe essere danneggiato o troppo grande per la memoria disponibile.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Il codificatore non ha scritto alcun risultato: molto probabilmente il file è danneggiato o in una variante del suo formato che il codificatore non legge. Verifica che si apra in un visualizzatore di immagini.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>Il codificatore ha scritto un risultato vuoto: molto probabilmente il file è danneggiato. Verifica che si apra in un visualizzatore di immagini.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>Il codificatore ha segnalato un errore: il suo output non era affidabile ed è stato rimosso. Probabilmente il file è danneggiato.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>Il risultato è stato salvato, ma non è stato possibile copiarvi la data o i permessi dell&apos;originale.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>Il risultato è stato salvato, ma l&apos;originale non si è potuto eliminare. Verifica di poter modificare la sua cartella.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>Il risultato è sparito prima di essere completato: un altro programma l&apos;ha spostato o eliminato.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Un altro programma ha modificato il file durante la conversione: il risultato è stato scartato e il file tenuto. Convertilo di nuovo quando non viene più scritto.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>La copia dei metadati non è terminata: il risultato è stato scartato. I metadati del file potrebbero essere danneggiati: scegli un&apos;altra opzione per i metadati.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>Il formato scelto non ha un&apos;estensione di file. È un difetto del programma: per favore segnalalo.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Impossibile decodificare il file: è danneggiato, vuoto o in una variante del suo formato che il decodificatore non legge. Verifica che si apra in un visualizzatore di immagini.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>Impossibile creare la cartella di uscita. Verifica di poter scrivere nella cartella superiore.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>Impossibile leggere la dimensione di un file. Verifica che il suo disco sia ancora collegato.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>Il disco è pieno. Libera spazio o scegli un&apos;altra cartella di uscita, poi converti di nuovo.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Questa scelta converte solo file JPEG XL; il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>Questo file JPEG XL non contiene dati per ricostruire un JPEG: non è stato ricavato da un JPEG senza perdita. Decodificalo invece in PNG.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Questa scelta converte solo file JPEG; il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>L&apos;immagine dichiara più pixel di quanti il programma decodifichi, per proteggere la memoria del computer. Un file danneggiato o malevolo può dichiarare una tale misura.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Impossibile leggere il file. Verifica di poterlo leggere e che il suo disco sia ancora collegato.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>Nella cartella di uscita non si può scrivere nulla. Verifica di poterci scrivere o scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>Il file è molto più grande di quanto spieghino i suoi pixel, segno di un file danneggiato o malevolo; non è stato decodificato.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>Il file non contiene alcuna immagine: è vuoto o finisce prima che inizino i dati dell&apos;immagine (un download o una copia interrotti). Cerca una copia integra.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>«Senza perdita più piccolo» non ha formati da provare. Scegline almeno uno.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>Il file finisce prima dei suoi dati d&apos;immagine: è stato troncato (un download o una copia interrotti) o è danneggiato. La parte mancante è grigia nel risultato: confrontalo con l&apos;originale.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>Un altro file di questo lotto ha lo stesso nome di risultato: questo risultato è stato salvato con un altro nome.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP salva 8 bit per canale: la precisione in più di questa immagine è andata persa. Scegli JPEG XL, AVIF o PNG per conservarla.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>Il punteggio obiettivo non è stato raggiunto nemmeno con l&apos;impostazione più alta, che è stata quindi usata.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>Il punteggio obiettivo non funziona con la riduzione: è stata usata l&apos;impostazione di qualità.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>Il risultato annotato da un&apos;esecuzione precedente mancava o era cambiato: il file è stato convertito di nuovo.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>Il file è già nel formato della sorveglianza, che l&apos;ha lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>Il nome del risultato appartiene al risultato di un&apos;altra immagine: questo risultato è stato salvato con un altro nome.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>Impossibile confrontare il risultato con l&apos;origine per dargli un punteggio. Il file potrebbe essere danneggiato o insolito: prova invece una qualità fissa.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Un programma necessario a questa conversione manca o non funziona. Installa il pacchetto indicato nel messaggio.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>Il sistema si è rifiutato di gestire un file; il messaggio dice quale e perché.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Qualcosa è andato storto in un modo che il programma non prevedeva. Per favore segnalalo insieme al messaggio.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Il JPEG è diviso in molti più passaggi di quanti ne scriva qualsiasi fotocamera o programma, e decodificarlo richiederebbe minuti. Un file danneggiato o ostile è fatto così; non è stato decodificato.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Il file dichiara molti più pixel di quanti i suoi byte possano contenere: nessuna immagine reale si comprime tanto. Un file danneggiato o ostile è fatto così; non è stato decodificato.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>L’immagine è troppo piccola per essere valutata, quindi è stata usata l’impostazione di qualità.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Un programma di conversione ha segnalato un problema con il file, ma ha finito. Il risultato è probabilmente corretto; il messaggio dice cosa ha trovato.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score misura un’immagine sola, e un’animazione ne ha molte. Converti le animazioni con Target Score disattivato.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Il risultato dovrebbe contenere esattamente i pixel dell&apos;originale, ma non è così. Verificato prima dell&apos;eliminazione: l&apos;originale è stato mantenuto e il risultato non è stato salvato.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Il risultato dovrebbe restituire esattamente il file JPEG originale, ma non è così. Verificato prima dell&apos;eliminazione: l&apos;originale è stato mantenuto e il risultato non è stato salvato.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Il risultato non si è potuto aprire come immagine: è danneggiato. Verificato prima dell&apos;eliminazione: l&apos;originale è stato mantenuto e il risultato non è stato salvato.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Il risultato non ha la dimensione che dovrebbe avere. Verificato prima dell&apos;eliminazione: l&apos;originale è stato mantenuto e il risultato non è stato salvato.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Il risultato non raggiunge più la qualità per cui è stato creato. Verificato prima dell&apos;eliminazione: l&apos;originale è stato mantenuto e il risultato non è stato salvato.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>Non è stato possibile leggere l&apos;originale per confrontarlo con il risultato, quindi non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>Il risultato è stato spostato o eliminato dopo la sua creazione. Ripristinalo da un backup o converti di nuovo l&apos;originale.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>I byte del risultato sono cambiati dopo la sua creazione: il disco o un programma lo ha danneggiato. Ripristinalo da un backup o converti di nuovo l&apos;originale.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>L&apos;originale è stato modificato dopo la conversione (ritoccato o danneggiato), quindi il risultato non lo rappresenta più. Convertilo di nuovo se la modifica era voluta.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>Il risultato è stato creato e verificato, ma la cartella di destinazione ha rifiutato il suo nome. Controlla che il disco sia ancora collegato e di poterci scrivere; l’originale è stato conservato.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP non può contenere un’immagine così larga o alta. Scegli JPEG XL o AVIF, oppure riduci l’immagine.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>I fotogrammi dell&apos;animazione dichiarano molti più pixel di quanti i loro dati possano contenere: decodificarla riempirebbe gigabyte partendo da un file piccolo. Un file danneggiato o ostile è fatto così; non è stato decodificato.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Convertire questa immagine richiede più memoria di quanta questo computer o container ne dia al programma. Chiudi altri programmi, dai più memoria al container o riduci prima l&apos;immagine.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Uno strumento ha esaurito la memoria assegnata e si è fermato; non è stato scritto nulla. Converti l&apos;immagine con meno altre insieme, o dai più memoria al programma.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Un altro programma teneva aperto il file (un visualizzatore, una scansione antivirus, un servizio di sincronizzazione o di anteprime) ed è rimasto in uso mentre il programma attendeva. Non è andato perso nulla: l&apos;originale è dov&apos;era. Chiudi l&apos;altro programma e converti di nuovo.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>Il risultato avrebbe avuto il nome del proprio originale. «Sostituisci» non sostituisce mai un originale se «Elimina originale» non è attivo, quindi il risultato è stato salvato con il nome libero successivo.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>L’immagine è stata convertita sul posto: con «Sostituisci» ed «Elimina originale» attivi, il risultato è stato verificato e poi ha preso il nome dell’originale.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>Il risultato ha i pixel giusti ma non il profilo colore dell’originale, quindi mostrerebbe altri colori. Scegli un’opzione dei metadati che conservi il profilo, oppure un altro formato.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>Il risultato è cambiato dopo la sua creazione (modificato, sostituito o danneggiato): la sua dimensione non è quella registrata. Converti di nuovo l’originale se lo hai ancora.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Riduzione</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Elimina originale</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Niente finestre di errore</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Ingresso - Niente ordinamento</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - Abilita sforzo 10</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - Niente scansione progressiva</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Riduzione - Ricampionamento scelto</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Cursore qualità - Valori singoli</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - Ricompressione JPEG automatica</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Suono a fine conversione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>Codificatore JPEG</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Parametri aggiuntivi del codificatore</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Registro - Salta i file già convertiti</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Annota l&apos;esito di ogni file in un file SQLite. Un file già convertito con le stesse impostazioni, e ogni risultato annotato lì, resta fuori dai lotti e dalle sorveglianze successivi, qualunque sia la scelta sui duplicati. Tieni il registro su un disco locale.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>File del registro</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>File del registro</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Disattiva all&apos;avvio</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Calcolo del tempo rimanente…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Quasi finito…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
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
        <translation>mancano %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Quante immagini si convertono insieme. Di più è più veloce; di meno lascia il computer libero per altro.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Quando il nome di un risultato esiste già: «Rinomina» aggiunge (1), (2)…; «Sostituisci» sovrascrive; «Salta» lascia il file com&apos;è.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Svuota l&apos;elenco dei file a fine lotto.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Elimina ogni origine appena il suo risultato è al sicuro. Usalo se vuoi solo i file nuovi.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>«Nel cestino» si può annullare dal cestino; «Definitivamente» no.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Mette ogni risultato accanto alla sua immagine di origine.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Mette i risultati in una cartella a tua scelta.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>La cartella dei risultati (creata se manca).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Sceglie la cartella di uscita.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Ricrea le sottocartelle delle cartelle aggiunte nella cartella di uscita, invece di mettere tutti i risultati insieme.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>Il formato dei risultati. JPEG XL e AVIF sono i più piccoli; JPEG e PNG si aprono ovunque.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>Quanto lavora il codificatore: di più dà file più piccoli e richiede più tempo. La qualità non cambia.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Prova due sforzi e tiene il risultato più piccolo. Più lento; usalo per archivi dove conta ogni byte.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Qualità visiva: più alta si vede meglio e dà file più grandi. 70–90 va bene per la maggior parte delle foto.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Conserva ogni pixel esattamente. Usalo per schermate, disegni e originali; le foto diventano molto più grandi.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Impiega molto più tempo per file senza perdita un po&apos; più piccoli.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>La modalità modulare di JPEG XL per immagini con perdita: può adattarsi meglio a disegni e colori piatti che alle foto.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Include PNG senza perdita tra i formati provati; si tiene il risultato più piccolo.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Include WebP senza perdita tra i formati provati; si tiene il risultato più piccolo.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Include JPEG XL senza perdita tra i formati provati; si tiene il risultato più piccolo.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>Con quale dettaglio si salva il colore. 4:4:4 mantiene nitidi i bordi colorati; 4:2:0 occupa meno.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Se un file JPEG XL non contiene un JPEG da ricostruire, lo decodifica in PNG invece di fallire.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Rimpicciolisce le immagini grandi prima di convertirle. Le immagini più piccole non crescono mai.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Come si sceglie la nuova misura: una percentuale, un riquadro, il lato più lungo o più corto, o una dimensione di file.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>La nuova misura in percentuale dell&apos;originale.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>La larghezza massima di un&apos;immagine; le proporzioni restano.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>L&apos;altezza massima di un&apos;immagine; le proporzioni restano.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>La dimensione massima di un risultato; l&apos;immagine viene rimpicciolita finché ci sta.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>La lunghezza massima del lato più lungo.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>La lunghezza massima del lato più corto.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>Il filtro usato per rimpicciolire. «Predefinito» va bene per le foto; altri possono adattarsi a disegni o pixel art.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Dà a ogni risultato la data e l&apos;ora del suo file di origine, così le app di foto lo ordinano come prima.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>Cosa succede a dati della fotocamera, posizione e profilo colore: quel che fa il codificatore, oppure ExifTool che li copia o li rimuove. «Rimozione totale» rimuove anche il profilo colore.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Passa dal tema scuro a quello chiaro e viceversa.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Disattiva «Riduci» a ogni avvio del programma, così nessun lotto rimpicciolisce immagini per errore.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Disattiva «Elimina originale» a ogni avvio del programma, così nessun lotto elimina origini per errore.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>Non apre da sola la tabella degli errori dopo un lotto; il riepilogo conta comunque gli errori.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Mantiene l&apos;elenco nell&apos;ordine in cui i file sono stati aggiunti, che è anche l&apos;ordine di conversione.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Consente lo sforzo 10 di JPEG XL: molto lento, per gli ultimi byte.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Scrive JPEG che si caricano dall&apos;alto in basso invece che da sfocato a nitido; alcuni vecchi dispositivi ne hanno bisogno.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Mostra la scelta del filtro di ricampionamento nella scheda Modifica.</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Fa muovere il cursore della qualità di un passo alla volta.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Converte le origini JPEG in JPEG XL senza perdita (circa il 20 % più piccoli e reversibili), qualunque sia la qualità impostata.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Riproduce un suono a fine lotto, per i lotti lunghi che lasci andare.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>Il volume del suono finale.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>Il codificatore JPEG: JPEGLI dà file più piccoli a parità di qualità; libjpeg è quello classico.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Passa argomenti aggiuntivi ai codificatori qui sotto. Per esperti: argomenti sbagliati fanno fallire le conversioni.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Argomenti aggiuntivi per cjxl (JPEG XL), separati da spazi.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Argomenti aggiuntivi per avifenc (AVIF), separati da spazi.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Argomenti aggiuntivi per cjpegli (JPEG), separati da spazi.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Argomenti aggiuntivi per ImageMagick (WebP, JPEG con libjpeg), separati da spazi.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>È disponibile una nuova versione (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Questa versione è aggiornata.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>Nel JSON manca la chiave &apos;latest_version&apos;</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Leggi di più</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Apri collegamento</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Controllo aggiornamenti</translation>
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
        <translation>File di versione non trovato.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Errore interno del server.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Errore, codice di stato: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>Lettura del JSON non riuscita.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>File sorvegliati</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>File sorvegliati</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Mostra errori</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS vale «%1»; può essere «bundled» o «system».</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Strumenti di sistema</translation>
    </message>
</context>
</TS>

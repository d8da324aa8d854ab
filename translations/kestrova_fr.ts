<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;licence&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;tiers&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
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
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Afficher les exceptions</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Enregistré dans :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>Le fichier a été converti.</translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>rien de converti</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>aucun nouveau fichier</translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Afficher les exceptions (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
Fichiers : %2
Taille : %3
Durée : %4
Enregistré dans : %5</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Durée :</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n fichier) : %2</numerusform>
            <numerusform>%1 (%n fichiers) : %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>et %n autre sorte de problème ; voir « Afficher les exceptions ».</numerusform>
            <numerusform>et %n autres sortes de problèmes ; voir « Afficher les exceptions ».</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problèmes :</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertie</numerusform>
            <numerusform>%n converties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n avec avertissement)</numerusform>
            <numerusform> (%n avec avertissements)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n ignorée (résultat déjà présent)</numerusform>
            <numerusform>%n ignorées (résultat déjà présent)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n gardée telle quelle (gain trop faible)</numerusform>
            <numerusform>%n gardées telles quelles (gain trop faible)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n annulée</numerusform>
            <numerusform>%n annulées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>L’image a été convertie.</numerusform>
            <numerusform>Les %n images ont toutes été converties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%n image convertie sur %1.</numerusform>
            <numerusform>%n images converties sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n dossier sous %1</numerusform>
            <numerusform>%n dossiers sous %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Écriture du rapport…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Ouvrir le rapport</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Une page pour le navigateur avec les totaux, le gain de chaque fichier, les fichiers qui ont le moins gagné ou le moins bien noté avec des images avant et après, et chaque échec.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Recompression JPEG sans perte</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>Reconstruction JPEG</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Plus petit sans perte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Encodeur – Supprimer</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Encodeur – Conserver</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool – Supprimer</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool – Conserver</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool – Tout supprimer</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Côté le plus court</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Côté le plus long</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Vers la corbeille</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Définitivement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Plus petit au score cible</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Des exceptions sont survenues</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Enregistrer les exceptions</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Liste vide</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>La liste des exceptions est vide, il n’y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>Impossible d’enregistrer le fichier</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Exceptions</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, score %2</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>ne gagne que %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>Le résultat gagnait moins que ne le demande « Garder si le gain atteint » : il a été écarté et le fichier gardé tel quel.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Converti, avec un avertissement (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Converti, avec des avertissements (%1)</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Déposez ici des images ou des dossiers</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Convertit le fichier sélectionné avec les réglages actuels dans un dossier privé et l’affiche à côté de l’original (Espace).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Ajout de fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Le dossier est introuvable.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Surveiller un dossier</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Convertit chaque image qui arrive dans un dossier, avec les réglages actuels, jusqu’à l’arrêt de la surveillance</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Arrêter la surveillance</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Ajouter les images d’un dossier</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Surveiller un dossier</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Ajout de fichiers… %L1 dans la liste</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 fichier, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 fichiers, %2</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>Fichiers surveillés</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Chaque fichier pris par la surveillance, avec ce qu’il est devenu et pourquoi.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Des images sont en cours de conversion. Arrêter la conversion et fermer ?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Arrêter et fermer</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Continuer la conversion</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion…</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Arrêt après les fichiers en cours…</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>L’écriture du registre a échoué : %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Ajout de fichiers en cours</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>La liste des fichiers est encore en cours de remplissage. Convertissez-la une fois complète, ou annulez l’ajout dans l’onglet Entrée.</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Surveillance d’un dossier</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Un dossier est surveillé. Arrêtez la surveillance dans l’onglet Entrée pour convertir la liste.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Vérification du registre…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>Le registre n’a pas pu être utilisé : %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Rien à convertir</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>Le registre indique chaque fichier comme traité avec ces réglages (%1 déjà convertis, %2 déjà en échec, %3 résultats de lots précédents).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Démarrage de la conversion…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Le dossier est introuvable.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Surveillance arrêtée ; fin des fichiers en cours…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>Surveillance de %1 : %2 converti(s)</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignoré(s)</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (conversion de %1)</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>%1 images converties sur %2</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Le rapport</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Outils du système</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Surveillance de %1 arrêtée.</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1 : essai %2, score %3</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Lot Kestrova</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Ouvrir le rapport</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Réduire selon</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Largeur max.</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Hauteur max.</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Taille max.</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Conserver date &amp;&amp; heure</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Réduction</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Divers</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Liste vide</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>La liste de fichiers est vide.
Glissez des images (ou des dossiers) sur le programme pour les ajouter.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Aucun dossier de sortie</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>« Autre » est choisi, mais aucun dossier n’est indiqué.
Saisissez un dossier (ou choisissez-en un avec le bouton à 3 points), ou choisissez « Dossier source ».</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Erreur d’accès</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Vérifiez que le chemin de sortie est accessible
et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Conflit de chemin</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Un chemin relatif ne peut pas aller avec « Conserver l’arborescence ».
Saisissez un chemin absolu (ou choisissez-en un avec le bouton à 3 points).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Erreur de format</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Choisissez au moins un format.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Réduction désactivée</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>La réduction a été désactivée,
car elle n’existe pas pour « Plus petit sans perte ».</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Score cible nécessaire</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>« Plus petit au score cible » garde le plus petit résultat qui atteint un score.
Activez « Score cible » et choisissez le score.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>La réduction a été désactivée,
car elle n&apos;est pas disponible pour « Plus petit au score cible »</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Clear File List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Supprimer l’original</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Dossier de sortie personnalisé</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Conserver l’arborescence</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Compression max.</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Mode avec perte</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Modulaire</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Sous-échantillonnage</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>Repli en PNG</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Score cible</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>Au lieu d’un seul réglage de qualité pour toutes les images, cherche pour chaque image le réglage dont le résultat atteint au moins ce score (SSIMULACRA2 : 90 très élevé, 80 élevé, 70 moyen) avec la plus petite taille. JPEG XL, AVIF, WebP et JPEG. Chaque image est encodée plusieurs fois.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Score cible</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Préréglages du score cible</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 moyen, 80 élevé, 90 très élevé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Garder si le gain atteint</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Un résultat qui fait gagner moins que cette part de la taille de sa source n’est pas écrit ; la source reste (même avec « Supprimer l’original ») et le fichier est signalé comme ignoré.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Gain minimal en pour cent</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>Après la conversion</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Comment supprimer</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Vérifier avant de supprimer</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Avant qu&apos;un original soit supprimé, son résultat est ouvert et comparé avec lui : chaque pixel d&apos;un résultat sans perte, le fichier reconstruit d&apos;un JPEG recompressé, la taille (et le score) de tout autre. Un résultat qui échoue n&apos;est pas enregistré et l&apos;original est conservé.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>Aussi JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>« Plus petit au score cible » essaie JPEG XL, AVIF et WebP pour chaque image et garde le plus petit résultat qui atteint le score ; avec ceci, JPEG aussi.</translation>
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
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Affiche les images pixel par pixel (faites glisser pour les déplacer) ou ajustées à la fenêtre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Aperçu – %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>Conversion de %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>L’aperçu a échoué.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>Avant : %1   Après : %2 (%3%4 %)   Score : %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>Aucun dossier temporaire pour l’aperçu : %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>Le fichier n’a pas été converti (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>Les images n’ont pas pu être lues pour l’affichage.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>sans perte</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (le lot l’ignorerait : gain de seulement %1 %)</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>Un fichier temporaire de la conversion n’a pas pu être écrit, lu ou supprimé. Vérifiez que le dossier de sortie a de la place libre et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>Le fichier n’est plus là : il a été déplacé, renommé ou supprimé après son ajout à la liste.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Aucun programme installé ne lit ce type de fichier. Installez le décodeur que nomme le message, ou convertissez d’abord le fichier dans un autre format.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Ce type de fichier ne peut pas être converti dans le format choisi. Choisissez-lui un autre format.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Les images animées ne peuvent pas être réduites. Convertissez ce fichier sans réduction.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>Le nombre de pages du fichier n’a pas pu être lu : le fichier est probablement endommagé.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>Le fichier contient plusieurs pages ; seules les images uniques peuvent être converties. Séparez-le d’abord en images uniques.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>L’image ne peut pas atteindre la taille de fichier visée, même à la plus petite échelle. Choisissez une taille plus grande.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>L’encodeur s’est arrêté avant la fin : il a planté ou a été arrêté. Le fichier est peut-être endommagé, ou trop grand pour la mémoire disponible.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>L’encodeur n’a écrit aucun résultat : le fichier est très probablement endommagé, ou dans une variante de son format que l’encodeur ne lit pas. Vérifiez qu’il s’ouvre dans une visionneuse d’images.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>L’encodeur a écrit un résultat vide : le fichier est très probablement endommagé. Vérifiez qu’il s’ouvre dans une visionneuse d’images.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>L’encodeur a signalé une erreur : sa sortie n’était pas fiable et a été supprimée. Le fichier est probablement endommagé.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>Le résultat a été enregistré, mais la date ou les droits de l’original n’ont pas pu lui être copiés.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>Le résultat a été enregistré, mais l’original n’a pas pu être supprimé. Vérifiez que vous pouvez modifier son dossier.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>Le résultat a disparu avant d’être terminé : un autre programme l’a déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Un autre programme a modifié le fichier pendant sa conversion : le résultat a été écarté et le fichier gardé. Convertissez-le à nouveau quand il ne sera plus en cours d’écriture.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>La copie des métadonnées n’a pas abouti : le résultat a été écarté. Les métadonnées du fichier sont peut-être endommagées : choisissez une autre option de métadonnées.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>Le format choisi n’a pas d’extension de fichier. C’est un défaut du programme : merci de le signaler.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Le fichier n’a pas pu être décodé : il est endommagé, vide, ou dans une variante de son format que le décodeur ne lit pas. Vérifiez qu’il s’ouvre dans une visionneuse d’images.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>Le dossier de sortie n’a pas pu être créé. Vérifiez que vous pouvez écrire dans le dossier parent.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>La taille d’un fichier n’a pas pu être lue. Vérifiez que son disque est toujours connecté.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>Le disque est plein. Libérez de la place ou choisissez un autre dossier de sortie, puis convertissez à nouveau.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Ce choix ne convertit que les fichiers JPEG XL ; le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>Ce fichier JPEG XL ne contient pas de quoi reconstruire un JPEG : il n’a pas été fait à partir d’un JPEG sans perte. Décodez-le plutôt en PNG.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Ce choix ne convertit que les fichiers JPEG ; le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>L’image annonce plus de pixels que le programme n’en décode, pour protéger la mémoire de l’ordinateur. Un fichier endommagé ou malveillant peut annoncer une telle taille.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Le fichier n’a pas pu être lu. Vérifiez que vous pouvez le lire et que son disque est toujours connecté.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>Rien ne peut être écrit dans le dossier de sortie. Vérifiez que vous pouvez y écrire, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>Le fichier est bien plus gros que ses pixels ne l’expliquent, signe d’un fichier endommagé ou malveillant ; il n’a pas été décodé.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>Le fichier ne contient aucune image : il est vide, ou s’arrête avant le début de ses données d’image (téléchargement ou copie interrompus). Cherchez une copie intacte.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>« Plus petit sans perte » n’a aucun format à essayer. Choisissez au moins un format.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>Le fichier s’arrête avant la fin de ses données d’image : il a été tronqué (téléchargement ou copie interrompus) ou est endommagé. La partie manquante est grise dans le résultat : comparez-le à l’original.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>Un autre fichier de ce lot a le même nom de résultat : ce résultat a donc été enregistré sous un autre nom.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP stocke 8 bits par canal : la précision supplémentaire de cette image a été perdue. Choisissez JPEG XL, AVIF ou PNG pour la garder.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>Le score cible n’a pas été atteint, même au réglage le plus haut : c’est ce réglage qui a été utilisé.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>Le score cible ne fonctionne pas avec la réduction : le réglage de qualité a été utilisé.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>Le résultat noté par une exécution précédente manquait ou avait changé : le fichier a été converti à nouveau.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>Le fichier est déjà au format de la surveillance : elle l’a laissé tel quel.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>Le nom du résultat appartient au résultat d’une autre image : ce résultat a donc été enregistré sous un autre nom.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>Le résultat n’a pas pu être comparé à la source pour le noter. Le fichier est peut-être endommagé ou inhabituel : essayez plutôt une qualité fixe.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Un programme dont cette conversion a besoin manque ou ne fonctionne pas. Installez le paquet que nomme le message.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>Le système a refusé de traiter un fichier ; le message dit lequel et pourquoi.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Un problème imprévu est survenu. Merci de le signaler avec le message.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Le JPEG est découpé en bien plus de passes qu’aucun appareil ou programme n’en écrit, et le décoder prendrait des minutes. C’est ainsi qu’est construit un fichier endommagé ou malveillant ; il n’a pas été décodé.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Le fichier déclare bien plus de pixels que ses octets ne peuvent en contenir : aucune vraie image ne se compresse autant. C’est ainsi qu’est construit un fichier endommagé ou malveillant ; il n’a pas été décodé.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>L’image est trop petite pour être notée, le réglage de qualité a donc été utilisé.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Un programme de conversion a signalé un problème avec le fichier, mais a terminé. Le résultat est probablement correct ; le message dit ce qu’il a trouvé.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score mesure une seule image, et une animation en a plusieurs. Convertissez les animations avec Target Score désactivé.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Le résultat devrait contenir exactement les pixels de l&apos;original, et ce n&apos;est pas le cas. Vérifié avant suppression : l&apos;original a été conservé et le résultat n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Le résultat devrait redonner exactement le fichier JPEG d&apos;origine, et ce n&apos;est pas le cas. Vérifié avant suppression : l&apos;original a été conservé et le résultat n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Le résultat n&apos;a pas pu être ouvert comme image : il est endommagé. Vérifié avant suppression : l&apos;original a été conservé et le résultat n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Le résultat n&apos;a pas la taille attendue. Vérifié avant suppression : l&apos;original a été conservé et le résultat n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Le résultat n&apos;atteint plus la qualité pour laquelle il a été créé. Vérifié avant suppression : l&apos;original a été conservé et le résultat n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>L&apos;original n&apos;a pas pu être lu pour le comparer au résultat ; rien n&apos;a donc été supprimé.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>Le résultat a été déplacé ou supprimé depuis sa création. Restaurez-le depuis une sauvegarde ou convertissez à nouveau l&apos;original.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>Les octets du résultat ont changé depuis sa création : le disque ou un programme l&apos;a endommagé. Restaurez-le depuis une sauvegarde ou convertissez à nouveau l&apos;original.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>L&apos;original a été modifié après sa conversion (retouché ou endommagé), le résultat ne le représente donc plus. Convertissez-le à nouveau si la modification était voulue.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>Le résultat a été créé et vérifié, mais le dossier de sortie a refusé son nom. Vérifiez que le disque est toujours connecté et que vous pouvez y écrire ; l’original a été conservé.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP ne peut pas contenir une image aussi large ou aussi haute. Choisissez JPEG XL ou AVIF, ou réduisez l’image.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Les images de l&apos;animation déclarent bien plus de pixels que leurs données ne peuvent en contenir : la décoder remplirait des gigaoctets à partir d&apos;un petit fichier. Un fichier endommagé ou malveillant est construit ainsi ; il n&apos;a pas été décodé.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Convertir cette image demande plus de mémoire que cet ordinateur ou ce conteneur n&apos;en donne au programme. Fermez d&apos;autres programmes, donnez plus de mémoire au conteneur ou réduisez d&apos;abord l&apos;image.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Un outil a manqué de la mémoire qui lui était donnée et s&apos;est arrêté ; rien n&apos;a été écrit. Convertissez l&apos;image avec moins d&apos;autres en même temps, ou donnez plus de mémoire au programme.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Un autre programme gardait le fichier ouvert (une visionneuse, une analyse antivirus, un service de synchronisation ou de miniatures), et il est resté utilisé pendant que le programme attendait. Rien n&apos;a été perdu : l&apos;original est toujours à sa place. Fermez l&apos;autre programme et convertissez à nouveau.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>Le résultat aurait porté le nom de son propre original. « Remplacer » ne remplace jamais un original sauf si « Supprimer l’original » est activé ; le résultat a donc été enregistré sous le nom libre suivant.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>L’image a été convertie sur place : avec « Remplacer » et « Supprimer l’original » activés, son résultat a été vérifié, puis a pris le nom de l’original.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>Le résultat a les bons pixels mais pas le profil de couleur de l’original ; il afficherait donc d’autres couleurs. Choisissez une option de métadonnées qui conserve le profil, ou un autre format.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>Le résultat a changé après sa création (modifié, remplacé ou endommagé) : sa taille n’est pas celle enregistrée. Convertissez de nouveau l’original si vous l’avez encore.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Réduction</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Supprimer l’original</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Pas de fenêtre d’exceptions</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Entrée – Ne pas trier</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL – Autoriser l’effort 10</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI – Désactiver le progressif</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Réduction – Filtre au choix</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Curseur de qualité – Pas unitaires</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL – Recompression JPEG automatique</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Son à la fin de la conversion</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>Encodeur JPEG</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Paramètres d’encodeur supplémentaires</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Registre – Ignorer les fichiers déjà convertis</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Mémorise le résultat de chaque fichier dans un fichier SQLite. Un fichier déjà converti avec les mêmes réglages, et chaque résultat qui y figure, est écarté des lots et surveillances suivants, quel que soit le choix « Doublons ». Gardez le registre sur un disque local.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>Fichier du registre</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>Fichier du registre</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Désactiver au démarrage</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Calcul du temps restant…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Presque terminé…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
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
        <translation>%1 restantes</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Combien d’images sont converties à la fois. Plus, c’est plus rapide ; moins laisse l’ordinateur libre pour autre chose.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Quand le nom d’un résultat est pris : « Renommer » ajoute (1), (2)… ; « Remplacer » écrase ; « Ignorer » laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Vide la liste des fichiers à la fin d’un lot.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Supprime chaque source dès que son résultat est en place. À utiliser quand vous ne voulez que les nouveaux fichiers.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>« Vers la corbeille » peut être annulé depuis la corbeille ; « Définitivement » non.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Place chaque résultat à côté de son image source.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Place les résultats dans un dossier de votre choix.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>Le dossier des résultats (créé s’il manque).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Choisit le dossier de sortie.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Reproduit les sous-dossiers des dossiers ajoutés dans le dossier de sortie, au lieu de placer tous les résultats côte à côte.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>Le format des résultats. JPEG XL et AVIF sont les plus petits ; JPEG et PNG s’ouvrent partout.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>L’effort de l’encodeur : plus élevé donne des fichiers plus petits et prend plus de temps. La qualité reste la même.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Essaie deux efforts et garde le plus petit résultat. Plus lent ; pour les archives où chaque octet compte.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Qualité visuelle : plus élevée, elle est plus belle et donne des fichiers plus gros. 70–90 convient à la plupart des photos.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Conserve chaque pixel exactement. Pour les captures d’écran, dessins et originaux ; les photos deviennent bien plus grosses.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Prend beaucoup plus de temps pour des fichiers sans perte un peu plus petits.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>Le mode modulaire de JPEG XL pour les images avec perte : convient mieux aux dessins et aplats qu’aux photos.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Inclut le PNG sans perte parmi les formats essayés ; le plus petit résultat est gardé.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Inclut le WebP sans perte parmi les formats essayés ; le plus petit résultat est gardé.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Inclut le JPEG XL sans perte parmi les formats essayés ; le plus petit résultat est gardé.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>La finesse du stockage des couleurs. 4:4:4 garde les bords colorés nets ; 4:2:0 est plus petit.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Quand un fichier JPEG XL ne contient pas de JPEG à reconstruire, le décode en PNG au lieu d’échouer.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Réduit les grandes images avant la conversion. Les petites images ne sont jamais agrandies.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Comment la nouvelle taille est choisie : un pourcentage, un cadre, le côté le plus long ou le plus court, ou une taille de fichier.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>La nouvelle taille en pourcentage de l’original.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>La largeur maximale ; les proportions sont conservées.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>La hauteur maximale ; les proportions sont conservées.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>La taille maximale d’un résultat ; l’image est réduite jusqu’à ce qu’elle tienne.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>La longueur maximale du côté le plus long.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>La longueur maximale du côté le plus court.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>Le filtre utilisé pour réduire les images. « Par défaut » convient aux photos ; d’autres aux dessins ou au pixel art.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Donne à chaque résultat la date et l’heure de son fichier source, pour que les applications photo le classent comme avant.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>Ce que deviennent les données de l’appareil, le lieu et le profil de couleur : le choix de l’encodeur, ou ExifTool les copie ou les supprime. « Tout supprimer » retire aussi le profil de couleur.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Bascule entre le thème sombre et le thème clair.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Désactive « Réduire » à chaque démarrage, pour qu’aucun lot ne réduise des images par mégarde.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Désactive « Supprimer l’original » à chaque démarrage, pour qu’aucun lot ne supprime des sources par mégarde.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>N’ouvre pas d’elle-même la table des exceptions après un lot ; le résumé compte toujours les erreurs.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Garde la liste dans l’ordre d’ajout des fichiers, qui est aussi l’ordre de conversion.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Autorise l’effort 10 de JPEG XL : très lent, pour les derniers octets.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Écrit des JPEG qui s’affichent de haut en bas plutôt que du flou au net ; certains vieux appareils en ont besoin.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Affiche le choix du filtre de réduction dans l’onglet Modifier.</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Fait avancer le curseur de qualité d’un pas à la fois.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Convertit les sources JPEG en JPEG XL sans perte (environ 20 % plus petit et réversible), quel que soit le réglage de qualité.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Joue un son à la fin d’un lot, pour les longs lots que vous laissez tourner.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>Le volume du son de fin.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>L’encodeur JPEG : JPEGLI donne des fichiers plus petits à qualité égale ; libjpeg est le classique.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Passe des arguments supplémentaires aux encodeurs ci-dessous. Pour experts : de mauvais arguments font échouer les conversions.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Arguments supplémentaires pour cjxl (JPEG XL), séparés par des espaces.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Arguments supplémentaires pour avifenc (AVIF), séparés par des espaces.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Arguments supplémentaires pour cjpegli (JPEG), séparés par des espaces.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Arguments supplémentaires pour ImageMagick (WebP, JPEG avec libjpeg), séparés par des espaces.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>Une nouvelle version est disponible (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>Le JSON n’a pas de clé &apos;latest_version&apos;</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Vérification des mises à jour</translation>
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
        <translation>Fichier de version introuvable.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Erreur interne du serveur.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Erreur, code d’état : %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>La lecture du JSON a échoué.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>Fichiers surveillés</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>Fichiers surveillés</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Afficher les exceptions</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>System Tools</source>
        <translation>Outils du système</translation>
    </message>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS vaut « %1 » ; les valeurs possibles sont « bundled » et « system ».</translation>
    </message>
</context>
</TS>

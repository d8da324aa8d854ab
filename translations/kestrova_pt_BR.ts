<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;licença&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;terceiros&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Relatar problema</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n arquivo): %2</numerusform>
            <numerusform>%1 (%n arquivos): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>e mais %n tipo de problema; veja &quot;Mostrar erros&quot;.</numerusform>
            <numerusform>e mais %n tipos de problema; veja &quot;Mostrar erros&quot;.</numerusform>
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
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Mostrar erros</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Arquivos:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Salvo em:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemas:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>%n convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n com aviso)</numerusform>
            <numerusform> (%n com avisos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n ignorado (resultado já existia)</numerusform>
            <numerusform>%n ignorados (resultado já existia)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n mantido como estava (economia pequena demais)</numerusform>
            <numerusform>%n mantidos como estavam (economia pequena demais)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n cancelado</numerusform>
            <numerusform>%n cancelados</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>O arquivo foi convertido.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>O arquivo foi convertido.</numerusform>
            <numerusform>Todos os %n arquivos foram convertidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%n de %1 arquivos foi convertido.</numerusform>
            <numerusform>%n de %1 arquivos foram convertidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>nada convertido</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>nenhum arquivo novo</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n pasta em %1</numerusform>
            <numerusform>%n pastas em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Mostrar erros (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
Arquivos: %2
Tamanho: %3
Tempo: %4
Salvo em: %5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Escrevendo o relatório…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Abrir relatório</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Uma página para o navegador com os totais, a economia de cada arquivo, os arquivos que menos economizaram ou tiveram a menor pontuação com imagens de antes e depois, e cada falha.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Recompressão JPEG sem perdas</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>Reconstrução JPEG</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Menor sem perdas</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Codificador - Apagar</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Codificador - Manter</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - Apagar</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - Manter</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - Apagar tudo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Lado menor</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Lado maior</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Para a lixeira</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Permanentemente</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Menor na pontuação-alvo</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Ocorreram erros</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salvar em arquivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Salvar erros</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Lista vazia</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>A lista de erros está vazia; não há nada para salvar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>Não foi possível salvar o arquivo</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>economiza só %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>O resultado economizava menos do que pede &quot;Manter só se economizar ao menos&quot;; foi descartado e o arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Convertido, com um aviso (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Convertido, com avisos (%1)</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, pontuação %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>Arquivos a converter</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Solte imagens ou pastas aqui</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Converte o arquivo selecionado com as configurações atuais em uma pasta privada e o mostra ao lado do original (Espaço).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Adicionando arquivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>A pasta não foi encontrada.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Monitorar pasta</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Converte cada imagem que chega a uma pasta, com as configurações atuais, até você parar de monitorar</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Parar de monitorar</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>Arquivos monitorados</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Cada arquivo que o monitoramento pegou, com o que aconteceu com ele e por quê.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Adicionar imagens de uma pasta</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Monitorar uma pasta</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Adicionando arquivos… %L1 na lista</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 arquivo, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 arquivos, %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Conversão em andamento</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Há imagens sendo convertidas. Parar a conversão e fechar?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Parar e fechar</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Continuar convertendo</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convertendo…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: tentativa %2, pontuação %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Parando após os arquivos em andamento…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>O relatório</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>Não foi possível gravar o registro: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Abas</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Ferramentas do sistema</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Ainda adicionando arquivos</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>A lista de arquivos ainda está sendo preenchida. Converta quando estiver completa, ou cancele a adição na aba Entrada.</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Monitorando uma pasta</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Uma pasta está sendo monitorada. Pare de monitorar na aba Entrada para converter a lista.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Consultando o registro…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>Não foi possível usar o registro: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Nada para converter</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>O registro dá todos os arquivos como feitos com estas configurações (%1 convertidos antes, %2 com falha antes, %3 resultados de lotes anteriores).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Iniciando a conversão…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>A pasta não foi encontrada.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Monitoramento parado; terminando os arquivos em andamento…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>Monitorando %1: %2 convertidos</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 com falha</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignorados</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (convertendo %1)</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>O monitoramento de %1 parou.</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>Convertidas %1 de %2 imagens</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Lote do Kestrova</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Abrir relatório</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Não foi possível gravar o relatório em %1: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Escalar para</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Largura máx.</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Altura máx.</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Tamanho máx.</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Reamostragem</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Manter data &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Redução</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Lista vazia</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>A lista de arquivos está vazia.
Arraste imagens (ou pastas) para o programa para adicioná-las.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Sem pasta de saída</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>&quot;Personalizada&quot; está escolhida, mas nenhuma pasta foi informada.
Digite uma pasta (ou escolha uma no botão com 3 pontos), ou escolha &quot;Pasta de origem&quot;.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Erro de acesso</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Verifique se o caminho de saída está acessível
e se você pode gravar nele.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Conflito de caminho</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Um caminho relativo não pode ser combinado com &quot;Manter estrutura de pastas&quot;.
Digite um caminho absoluto (ou escolha um no botão com 3 pontos).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Erro de formato</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Escolha pelo menos um formato.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Redução desativada</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>A redução foi desativada,
porque não está disponível para &quot;Menor sem perdas&quot;.</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Pontuação-alvo necessária</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>“Menor na pontuação-alvo” mantém o menor resultado que atinge uma pontuação.
Ative “Pontuação-alvo” e escolha a pontuação.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>A redução foi desativada,
porque não está disponível para “Menor na pontuação-alvo”</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Excluir original</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Pasta de saída personalizada</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Manter estrutura de pastas</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esforço</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sem perdas</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Compressão máxima</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Modo com perdas</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Modular</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Subamostragem de croma</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>PNG como alternativa</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Pontuação-alvo</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>Em vez de uma única qualidade para todas as imagens, encontra para cada imagem a configuração cujo resultado pontua pelo menos isto (SSIMULACRA2: 90 muito alta, 80 alta, 70 média) no menor tamanho. JPEG XL, AVIF, WebP e JPEG. Cada imagem é codificada algumas vezes.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Pontuação-alvo</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Valores de pontuação-alvo</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 média, 80 alta, 90 muito alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muito alta</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Manter só se economizar ao menos</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Um resultado que economiza menos que esta parte do tamanho da origem não é gravado; a origem fica (também com &quot;Excluir original&quot;) e o arquivo aparece como ignorado.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Economia mínima em porcentagem</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>Após a conversão</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Como excluir</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Verificar antes de excluir</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Antes de um original ser excluído, o resultado é aberto e comparado com ele: cada pixel de um resultado sem perdas, o arquivo reconstruído de um JPEG recomprimido, o tamanho (e a pontuação) de qualquer outro. Um resultado que falha não é salvo e o original é mantido.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>Também JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>“Menor na pontuação-alvo” testa JPEG XL, AVIF e WebP em cada imagem e mantém o menor resultado que atinge a pontuação; com isto, também JPEG.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>Sem pasta temporária para a prévia: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>O arquivo não foi convertido (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>Não foi possível ler as imagens para exibi-las.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>sem perdas</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>q %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (o lote o ignoraria: economiza só %1 %)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Mostra as imagens pixel a pixel (arraste para movê-las) ou ajustadas à janela.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Prévia - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>Convertendo %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>A prévia falhou.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>Antes: %1   Depois: %2 (%3%4 %)   Pontuação: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>Não foi possível gravar, ler ou remover um arquivo temporário da conversão. Verifique se a pasta de saída tem espaço livre e se você pode gravar nela.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>O arquivo não está mais lá: foi movido, renomeado ou excluído depois de entrar na lista.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Nenhum programa instalado lê este tipo de arquivo. Instale o decodificador indicado na mensagem ou converta o arquivo para outro formato antes.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Este tipo de arquivo não pode ser convertido para o formato escolhido. Escolha outro formato para ele.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Imagens animadas não podem ser reduzidas. Converta este arquivo com a redução desativada.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>Não foi possível ler o número de páginas do arquivo: ele provavelmente está danificado.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>O arquivo tem várias páginas; só imagens únicas podem ser convertidas. Separe-o em imagens únicas antes.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>A imagem não chega ao tamanho de arquivo pedido, nem na menor escala. Escolha um tamanho maior.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>O codificador parou antes de terminar: travou ou foi interrompido. O arquivo pode estar danificado ou ser grande demais para a memória disponível.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>O codificador não gravou nenhum resultado: o arquivo muito provavelmente está danificado ou em uma variante do formato que o codificador não lê. Verifique se ele abre em um visualizador de imagens.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>O codificador gravou um resultado vazio: o arquivo muito provavelmente está danificado. Verifique se ele abre em um visualizador de imagens.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>O codificador informou um erro; a saída dele não era confiável e foi removida. O arquivo provavelmente está danificado.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>O resultado foi salvo, mas não foi possível copiar para ele a data ou as permissões do original.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>O resultado foi salvo, mas o original não pôde ser excluído. Verifique se você pode alterar a pasta dele.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>O resultado sumiu antes de ficar pronto: outro programa o moveu ou excluiu.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Outro programa alterou o arquivo durante a conversão; o resultado foi descartado e o arquivo mantido. Converta de novo quando ele não estiver mais sendo gravado.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>A cópia dos metadados não terminou; o resultado foi descartado. Os metadados do arquivo podem estar danificados: escolha outra opção de metadados.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>O formato escolhido não tem extensão de arquivo. É um defeito do programa: por favor, relate.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Não foi possível decodificar o arquivo: está danificado, vazio ou em uma variante do formato que o decodificador não lê. Verifique se ele abre em um visualizador de imagens.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>Não foi possível criar a pasta de saída. Verifique se você pode gravar na pasta acima dela.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>Não foi possível ler o tamanho de um arquivo. Verifique se o disco dele ainda está conectado.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>O disco está cheio. Libere espaço ou escolha outra pasta de saída e converta de novo.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Esta opção converte só arquivos JPEG XL; o arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>Este arquivo JPEG XL não tem dados para reconstruir um JPEG: ele não foi feito a partir de um JPEG sem perdas. Decodifique-o para PNG em vez disso.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Esta opção converte só arquivos JPEG; o arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>A imagem declara mais pixels do que o programa decodifica, para proteger a memória do computador. Um arquivo danificado ou malicioso pode declarar esse tamanho.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Não foi possível ler o arquivo. Verifique se você pode lê-lo e se o disco dele ainda está conectado.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>Não é possível gravar nada na pasta de saída. Verifique se você pode gravar nela ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>O arquivo é muito maior do que seus pixels explicam, sinal de arquivo danificado ou malicioso; ele não foi decodificado.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>O arquivo não tem nenhuma imagem: está vazio ou termina antes do início dos dados de imagem (download ou cópia interrompidos). Procure uma cópia intacta.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>&quot;Menor sem perdas&quot; não tem formato para testar. Escolha pelo menos um.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>O arquivo termina antes dos dados de imagem: foi cortado (download ou cópia interrompidos) ou está danificado. A parte que falta fica cinza no resultado: compare com o original.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>Outro arquivo deste lote tem o mesmo nome de resultado; este resultado foi salvo com outro nome.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>O WebP guarda 8 bits por canal; a precisão extra desta imagem se perdeu. Escolha JPEG XL, AVIF ou PNG para mantê-la.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>A pontuação-alvo não foi atingida nem na configuração mais alta; essa configuração foi usada.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>A pontuação-alvo não funciona com a redução; a configuração de qualidade foi usada.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>O resultado anotado por uma execução anterior sumiu ou mudou; o arquivo foi convertido de novo.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>O arquivo já está no formato do monitoramento, que o deixou como estava.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>O nome do resultado pertence ao resultado de outra imagem; este resultado foi salvo com outro nome.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>Não foi possível comparar o resultado com a origem para pontuá-lo. O arquivo pode estar danificado ou ser incomum: tente uma qualidade fixa.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Falta ou não funciona um programa de que esta conversão precisa. Instale o pacote indicado na mensagem.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>O sistema se recusou a tratar um arquivo; a mensagem diz qual e por quê.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Algo deu errado de um jeito que o programa não previa. Por favor, relate junto com a mensagem.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>O JPEG está dividido em muito mais passagens do que qualquer câmera ou programa grava, e decodificá-lo levaria minutos. Um arquivo danificado ou hostil é feito assim; ele não foi decodificado.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>O arquivo declara muito mais pixels do que seus bytes podem conter: nenhuma imagem real se comprime tanto. Um arquivo danificado ou hostil é feito assim; ele não foi decodificado.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>A imagem é pequena demais para ser pontuada, então foi usada a configuração de qualidade.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Um programa de conversão relatou um problema com o arquivo, mas terminou. O resultado provavelmente está bom; a mensagem diz o que ele encontrou.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score mede uma única imagem, e uma animação tem várias. Converta animações com o Target Score desligado.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>O resultado deveria conter exatamente os pixels do original, e não contém. Verificado antes de excluir: o original foi mantido e o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>O resultado deveria devolver exatamente o arquivo JPEG original, e não devolve. Verificado antes de excluir: o original foi mantido e o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>O resultado não pôde ser aberto como imagem: está danificado. Verificado antes de excluir: o original foi mantido e o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>O resultado não tem o tamanho que deveria. Verificado antes de excluir: o original foi mantido e o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>O resultado não atinge mais a qualidade para a qual foi feito. Verificado antes de excluir: o original foi mantido e o resultado não foi salvo.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>Não foi possível ler o original para compará-lo com o resultado, então nada foi excluído.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>O resultado foi movido ou excluído depois de criado. Restaure-o de um backup ou converta o original novamente.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>Os bytes do resultado mudaram depois de criado: o disco ou um programa o danificou. Restaure-o de um backup ou converta o original novamente.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>O original foi alterado depois de convertido (editado ou danificado), então o resultado não o representa mais. Converta-o novamente se a alteração foi intencional.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>O resultado foi criado e verificado, mas a pasta de saída recusou o nome. Verifique se o disco ainda está conectado e se você pode gravar nela; o original foi mantido.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>O WebP não comporta uma imagem tão larga ou tão alta. Escolha JPEG XL ou AVIF, ou reduza a imagem.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Os quadros da animação declaram muito mais pixels do que seus dados podem conter, então decodificá-la encheria gigabytes a partir de um arquivo pequeno. Um arquivo danificado ou hostil é construído assim; ele não foi decodificado.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Converter esta imagem exige mais memória do que este computador ou contêiner dá ao programa. Feche outros programas, dê mais memória ao contêiner ou reduza a imagem antes.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Uma ferramenta ficou sem a memória que recebeu e parou; nada foi gravado. Converta a imagem com menos outras ao mesmo tempo ou dê mais memória ao programa.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Outro programa mantinha o arquivo aberto (um visualizador, uma verificação antivírus, um serviço de sincronização ou de miniaturas), e ele continuou em uso enquanto o programa esperava. Nada foi perdido: o original está onde estava. Feche o outro programa e converta novamente.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>O resultado teria o nome do próprio original. “Substituir” nunca substitui um original, a menos que “Excluir original” esteja ativado; por isso o resultado foi salvo com o próximo nome livre.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>A imagem foi convertida no lugar: com “Substituir” e “Excluir original” ativados, o resultado foi verificado e depois recebeu o nome do original.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>O resultado tem os pixels certos, mas não o perfil de cor do original, então mostraria outras cores. Escolha uma opção de metadados que mantenha o perfil, ou outro formato.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>O resultado foi alterado depois de criado (editado, substituído ou danificado): o tamanho não é o registrado. Converta o original de novo se ainda o tiver.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Redução</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Excluir original</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Sem janelas de erro</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Entrada - Sem ordenação</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - Ativar esforço 10</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - Sem varredura progressiva</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Redução - Reamostragem personalizada</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Controle de qualidade - Passos individuais</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - Recompressão JPEG automática</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Tocar som ao terminar a conversão</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>Codificador JPEG</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Parâmetros adicionais do codificador</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Registro - Ignorar arquivos já convertidos</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Anota o resultado de cada arquivo em um arquivo SQLite. Um arquivo já convertido com as mesmas configurações, e cada resultado anotado ali, fica fora de lotes e monitoramentos posteriores, qualquer que seja a opção de duplicados. Mantenha o registro em um disco local.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>Arquivo de registro</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>Arquivo de registro</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Desativar ao iniciar</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Calculando o tempo restante…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Quase pronto…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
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
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Quantas imagens são convertidas ao mesmo tempo. Mais é mais rápido; menos deixa o computador livre para outras tarefas.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Quando o nome de um resultado já existe: &quot;Renomear&quot; acrescenta (1), (2)…; &quot;Substituir&quot; sobrescreve; &quot;Ignorar&quot; deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Esvazia a lista de arquivos ao fim de um lote.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Remove cada origem assim que o resultado está seguro no lugar. Use quando quiser só os arquivos novos.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>&quot;Para a lixeira&quot; pode ser desfeito pela lixeira; &quot;Permanentemente&quot;, não.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Coloca cada resultado ao lado da imagem de origem.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Coloca os resultados em uma pasta à sua escolha.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>A pasta onde ficam os resultados (criada se não existir).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Escolhe a pasta de saída.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Recria as subpastas das pastas adicionadas dentro da pasta de saída, em vez de colocar todos os resultados lado a lado.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>O formato dos resultados. JPEG XL e AVIF são os menores; JPEG e PNG abrem em qualquer lugar.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>Quanto o codificador se esforça: mais dá arquivos menores e demora mais. A qualidade continua a mesma.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Testa dois esforços e mantém o resultado menor. Mais lento; use em acervos em que cada byte conta.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Qualidade visual: mais alta fica melhor e gera arquivos maiores. 70–90 serve para a maioria das fotos.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Mantém cada pixel exatamente. Use para capturas de tela, desenhos e originais; fotos ficam bem maiores.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Gasta muito mais tempo para arquivos sem perdas um pouco menores.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>O modo modular do JPEG XL para imagens com perdas: pode servir melhor para desenhos e cores chapadas do que para fotos.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Inclui PNG sem perdas entre os formatos testados; o menor resultado é mantido.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Inclui WebP sem perdas entre os formatos testados; o menor resultado é mantido.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Inclui JPEG XL sem perdas entre os formatos testados; o menor resultado é mantido.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>Com que detalhe a cor é guardada. 4:4:4 mantém bordas coloridas nítidas; 4:2:0 ocupa menos.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Quando um arquivo JPEG XL não contém um JPEG para reconstruir, decodifica-o para PNG em vez de falhar.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Reduz imagens grandes antes de converter. Imagens menores nunca crescem.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Como o novo tamanho é escolhido: uma porcentagem, uma caixa, o lado maior ou menor, ou um tamanho de arquivo.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>O novo tamanho como porcentagem do original.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>A largura máxima de uma imagem; a proporção é mantida.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>A altura máxima de uma imagem; a proporção é mantida.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>O tamanho máximo de um resultado; a imagem é reduzida até caber.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>O comprimento máximo do lado maior.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>O comprimento máximo do lado menor.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>O filtro usado para reduzir imagens. &quot;Padrão&quot; serve para fotos; outros podem servir para desenhos ou pixel art.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Dá a cada resultado a data e a hora do arquivo de origem, para que apps de fotos o ordenem como antes.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>O que acontece com dados da câmera, localização e perfil de cor: o padrão do codificador, ou o ExifTool copiando ou removendo. &quot;Apagar tudo&quot; remove também o perfil de cor.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Alterna entre o tema escuro e o claro.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Desativa &quot;Reduzir&quot; sempre que o programa inicia, para que nenhum lote reduza imagens por engano.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Desativa &quot;Excluir original&quot; sempre que o programa inicia, para que nenhum lote remova origens por engano.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>Não abre sozinha a tabela de erros após um lote; o resumo continua contando os erros.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Mantém a lista na ordem em que os arquivos foram adicionados, que também é a ordem de conversão.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Permite o esforço 10 do JPEG XL: muito lento, para os últimos bytes.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Grava JPEGs que carregam de cima para baixo em vez de borrado para nítido; alguns aparelhos antigos precisam disso.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Mostra a escolha do filtro de reamostragem na aba Modificar.</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Faz o controle de qualidade andar um passo de cada vez.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Converte origens JPEG para JPEG XL sem perdas (cerca de 20 % menores e reversíveis), qualquer que seja a qualidade escolhida.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Toca um som ao fim de um lote, para lotes longos que você deixa rodando.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>O volume do som final.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>O codificador JPEG: JPEGLI gera arquivos menores com a mesma qualidade; libjpeg é o clássico.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Passa argumentos extras aos codificadores abaixo. Para especialistas: argumentos errados fazem as conversões falharem.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Argumentos extras para cjxl (JPEG XL), separados por espaços.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Argumentos extras para avifenc (AVIF), separados por espaços.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Argumentos extras para cjpegli (JPEG), separados por espaços.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Argumentos extras para ImageMagick (WebP, JPEG com libjpeg), separados por espaços.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>Há uma nova versão disponível (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Esta versão está atualizada.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>Falta a chave &apos;latest_version&apos; no JSON</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Verificador de atualizações</translation>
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
        <translation>Arquivo de versão não encontrado.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Erro interno do servidor.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Erro, código de status: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>Não foi possível ler o JSON.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>Não foi possível conectar ao servidor.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>Arquivos monitorados</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>Arquivos monitorados</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Mostrar erros</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS é &quot;%1&quot;; pode ser &quot;bundled&quot; ou &quot;system&quot;.</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Ferramentas do sistema</translation>
    </message>
</context>
</TS>

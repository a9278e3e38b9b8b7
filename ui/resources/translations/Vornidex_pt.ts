<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Não é possível abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>«%1» não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>O ficheiro «%1» tem %2 bytes, mais do que os %3 bytes que um ficheiro destes pode ter.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>O ficheiro «%1» tem mais do que os %2 bytes que um ficheiro destes pode ter.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Não é possível ler uma imagem: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Um nome de elemento excede os %1 caracteres que um nome pode ter.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Um elemento tem mais do que os %1 atributos que um elemento pode ter.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>A etiqueta tem mais do que os %1 objetos que uma etiqueta pode ter.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>A etiqueta tem mais do que as %1 variáveis e contadores que uma etiqueta pode ter.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Uma imagem de %1 x %2 píxeis excede os %3 píxeis que uma imagem pode ter.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>As imagens desta etiqueta excedem os %1 píxeis que uma etiqueta pode ter.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Não é possível abrir «%1» para escrita: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível escrever «%1»: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Os elementos estão aninhados a demasiada profundidade.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>O ficheiro de etiqueta não tem declaração de tipo de documento.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Referência de entidade desconhecida.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>A chave «%1» não é um nome XML válido; a etiqueta não foi guardada.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Uma imagem de %1 x %2 píxeis daria a esta etiqueta mais do que os %3 píxeis que uma etiqueta pode ter.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>O ficheiro de etiqueta teria %1 bytes, mais do que os %2 bytes que um ficheiro de etiqueta pode ter.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>A chave «%1» excede os %2 caracteres que uma chave pode ter; a etiqueta não foi guardada.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Definir variáveis e contadores</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Carácter de preenchimento</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Texto de solicitação</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Da impressora</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Editar código de barras</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Esquerda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Topo (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alinhamento horizontal</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Barra estreita</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Barra larga</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Texto legível</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Dados do código de barras</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato dos dados do código de barras inválido. Fora das aspas só pode haver variáveis; não são permitidos outros caracteres.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Editar moldura</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Esquerda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Topo (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Espessura (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Largura (píxeis)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Altura (píxeis)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarização</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Imagem original</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Imagem convertida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Pontilhado</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>O tamanho da imagem não pode exceder %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Editar linha</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>X inicial (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Y inicial (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>X final (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Y final (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Espessura (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Editar código QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Esquerda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Topo (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alinhamento horizontal</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Largura do módulo</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correção de erros</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Dados do código QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato dos dados do código QR inválido. Fora das aspas só pode haver variáveis; não são permitidos outros caracteres.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Editar retângulo</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Esquerda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Topo (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Esquerda (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Topo (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Ampliação da largura</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Ampliação da altura</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alinhamento horizontal</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Alinhamento vertical</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Dados do texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinhar em cima</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinhar em baixo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Tipo de letra da impressora</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Tipo de letra predefinido do sistema</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Formato dos dados do texto inválido. Fora das aspas só pode haver variáveis; não são permitidos outros caracteres.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formulários na impressora</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Configuração da etiqueta</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Largura (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Velocidade de impressão (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Densidade de impressão</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Impressão rodada 180°</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Formato de data</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Abrir etiqueta</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Guardar etiqueta como</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Obter formulários da impressora</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Armazenar a etiqueta atual na impressora</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Armazenar várias etiquetas de ficheiros na impressora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Anular seleção</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Rodar a etiqueta no sentido horário</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Ajustar à altura</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Alinhar ao centro horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinhar em cima</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Alinhar ao centro verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinhar em baixo</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Centrar horizontalmente na etiqueta</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Centrar verticalmente na etiqueta</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Distribuir espaçamento horizontal</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Distribuir espaçamento vertical</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Impressão de teste</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Impressão de formulário</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Configuração da etiqueta</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Definir variáveis</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Definições da porta</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Outras definições</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Ativar o registo de impressão</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Desativar o registo de impressão</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Ler o registo de impressão da impressora</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Limpar o registo de impressão da impressora</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Mostrar janela de depuração</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Formato incompatível. A variável foi ignorada.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Falha na impressão de teste</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>O armazenamento dos formulários parou na primeira falha.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Armazenados: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Não armazenados: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Falha ao consultar o registo</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Sem registos</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao guardar</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Registo limpo</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Falha ao limpar o registo</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Não foi possível ler algumas linhas do formulário %1</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Guardar as alterações da etiqueta?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Omitido de «%1»:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Os itens não foram copiados. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Selecionar formulário</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Introduzir variáveis</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Carregar variáveis do Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Selecionar ficheiro Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>O programa inicia com as definições predefinidas e não as guarda.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estónio</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabela</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Selecionar formulário ativo</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>A imagem «%1» tem %2 x %3 píxeis; uma imagem pode ter no máximo %4 píxeis.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>A imagem «%1» tem %2 x %3 píxeis; uma imagem pode ter no máximo %4 píxeis de lado.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Não é possível ler a imagem «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Selecionar porta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Seleção automática</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Definições e diagnóstico</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Impressão e ajustes</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Acertar relógio</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Ler relógio</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Repor impressora</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Lista de formulários</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Falha na atualização</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>As definições não são guardadas.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Janela de depuração</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Comando de envio da etiqueta</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Comando de impressão da etiqueta</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Enviar etiqueta</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimir etiqueta</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Armazenar formulário na impressora</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Armazenar como</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Formulários existentes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Armazenar</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Substituir ficheiro</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Nome de formulário recusado</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>a resposta da impressora excede %1 bytes</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Falha ao consultar as informações de memória</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Espaço insuficiente para armazenar o formulário</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Enviado para a impressora</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Falha ao enviar para a impressora</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>A enviar...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>A consultar...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Falha ao consultar o conteúdo do formulário</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Conteúdo do formulário obtido</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 não é uma impressora</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Falha ao abrir a porta</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Versão demasiado antiga</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Dados não recebidos</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Porta aberta</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>A impressora não envia o estado</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>A fechar...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>A impressora indica um registo de impressão de %n byte; é possível ler no máximo %1 bytes.</numerusform>
            <numerusform>A impressora indica um registo de impressão de %n bytes; é possível ler no máximo %1 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Falha ao consultar o registo de impressão</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Registo de impressão obtido</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>A limpar...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Registo de impressão limpo</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Falha ao limpar o registo de impressão</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>O tamanho da etiqueta excede a área imprimível</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Prima Cancelar e altere o tamanho da etiqueta para que não exceda a área imprimível</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamanho da etiqueta</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Tamanho imprimível</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Cancelado pelo utilizador: o tamanho da etiqueta excede a área imprimível</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>A verificar a ligação à impressora...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Impressora ligada</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>A impressora não responde</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Falha ao verificar a ligação</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Falha ao consultar o formulário ativo</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Formulário ativo obtido</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variáveis obtidas</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Falha ao consultar as variáveis</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Falha ao consultar as informações dos formulários</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Informações dos formulários obtidas</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Informações de memória obtidas</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Falha ao consultar a hora</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Hora obtida</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 não existe (a impressora está ligada?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>ligação à impressora perdida</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>a impressora</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>a escrita em %1 falhou: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>A folha de cálculo «%1» é demasiado grande: podem ser impressas no máximo %2 linhas e %3 colunas.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>A folha de cálculo «%1» tem mais de %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>A folha de cálculo «%1» contém um byte nulo na linha %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>A folha de cálculo «%1» tem umas aspas abertas na linha %2 que nunca são fechadas.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Não é possível abrir a folha de cálculo «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>«%1» não é um ficheiro .xls nem .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>O livro «%1» está protegido por palavra-passe.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>O livro «%1» não tem nenhuma folha.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Não é possível ler o livro «%1»: está danificado ou não é um livro do Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>está danificada</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>tem mais do que as %1 passagens que uma imagem JPEG pode ter</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>não é uma imagem em formato BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP ou WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>tem %1 x %2 píxeis; uma imagem pode ter no máximo %3 píxeis de lado e %4 píxeis no total</translation>
    </message>
</context>
</TS>

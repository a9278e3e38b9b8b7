<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Le fichier « %1 » fait %2 octets, plus que les %3 octets permis pour un tel fichier.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Le fichier « %1 » dépasse les %2 octets permis pour un tel fichier.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Impossible de lire une image&#xa0;: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Un nom d’élément dépasse les %1 caractères autorisés pour un nom.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Un élément a plus que les %1 attributs autorisés pour un élément.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>L’étiquette a plus que les %1 objets autorisés pour une étiquette.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>L’étiquette a plus que les %1 variables et compteurs autorisés pour une étiquette.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Une image de %1 x %2 pixels dépasse les %3 pixels permis pour une image.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Les images de cette étiquette dépassent les %1 pixels permis pour une étiquette.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » en écriture : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Les éléments sont imbriqués trop profondément.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Le fichier d&apos;étiquette n&apos;a pas de déclaration de type de document.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Référence d&apos;entité inconnue.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>La clé « %1 » n&apos;est pas un nom XML valide ; l&apos;étiquette n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Une image de %1 x %2 pixels ferait dépasser à cette étiquette les %3 pixels permis pour une étiquette.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Le fichier d&apos;étiquette ferait %1 octets, plus que les %2 octets permis pour un fichier d&apos;étiquette.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>La clé « %1 » dépasse les %2 caractères autorisés pour une clé ; l&apos;étiquette n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Définir les variables et les compteurs</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Caractère de remplissage</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Depuis l&apos;imprimante</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Modifier le code-barres</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Barre étroite</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Barre large</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Texte lisible</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Données du code-barres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Format des données du code-barres non valide. Seules des variables sont permises en dehors des guillemets&#xa0;; aucun autre caractère n&apos;est autorisé.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Modifier le cadre</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Épaisseur (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Hauteur (pixels)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisation</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Image convertie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Seuillage</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>La taille de l&apos;image ne peut pas dépasser %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Modifier la ligne</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>X de départ (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Y de départ (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>X de fin (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Y de fin (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Épaisseur (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Modifier le code QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Largeur du module</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correction d&apos;erreurs</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Données du code QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Format des données du code QR non valide. Seules des variables sont permises en dehors des guillemets&#xa0;; aucun autre caractère n&apos;est autorisé.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Modifier le rectangle</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Gauche (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Haut (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Agrandissement en largeur</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Agrandissement en hauteur</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Alignement vertical</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Données du texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Police de l&apos;imprimante</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Police système par défaut</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Format des données du texte non valide. Seules des variables sont permises en dehors des guillemets&#xa0;; aucun autre caractère n&apos;est autorisé.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Formulaires dans l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Configuration de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Vitesse d&apos;impression (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Densité d&apos;impression</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Impression tête-bêche (180°)</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Ouvrir une étiquette</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Enregistrer l&apos;étiquette sous</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Récupérer les formulaires de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Stocker l&apos;étiquette actuelle dans l&apos;imprimante</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Stocker plusieurs étiquettes de fichiers dans l&apos;imprimante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Faire pivoter l&apos;étiquette dans le sens horaire</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Ajuster à la hauteur</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Aligner au centre horizontalement</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Aligner au centre verticalement</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Centrer horizontalement sur l&apos;étiquette</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Centrer verticalement sur l&apos;étiquette</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Répartir l&apos;espacement horizontal</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Répartir l&apos;espacement vertical</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Impression de test</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Impression de formulaire</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Configuration de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Définir les variables</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Paramètres du port</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Activer l&apos;enregistrement du journal d&apos;impression</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Désactiver l&apos;enregistrement du journal d&apos;impression</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Lire le journal d&apos;impression de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Effacer le journal d&apos;impression de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Afficher la fenêtre de débogage</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Format incompatible. La variable a été ignorée.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Échec de l&apos;impression de test</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Le stockage des formulaires s&apos;est arrêté au premier échec.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Stockés : %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Non stockés : %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Échec de la lecture du journal</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Aucune entrée</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Journal effacé</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Échec de l&apos;effacement du journal</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Certaines lignes du formulaire %1 n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Enregistrer les modifications de l&apos;étiquette ?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Omis dans « %1 » :</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Les éléments n&apos;ont pas été copiés. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Choisir un formulaire</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Saisie des variables</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Charger les variables depuis Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Choisir un fichier Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Le programme démarre avec ses paramètres par défaut et ne les enregistre pas.</translation>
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
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tableau</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Choisir le formulaire actif</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» mesure %2 x %3 pixels&#xa0;; une image peut avoir au plus %4 pixels.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» mesure %2 x %3 pixels&#xa0;; une image peut avoir au plus %4 pixels de côté.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossible de lire l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Choisir le port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Sélection automatique</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Paramètres et diagnostic</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Impression et paramètres</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Régler l&apos;horloge</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Lire l&apos;horloge</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Réinitialiser l&apos;imprimante</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Liste des formulaires</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Les paramètres ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Fenêtre de débogage</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Commande d&apos;envoi de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Commande d&apos;impression de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Envoyer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Imprimer l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Stocker le formulaire dans l&apos;imprimante</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Stocker sous</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Formulaires existants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Stocker</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Nom de formulaire refusé</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>la réponse de l’imprimante dépasse %1 octets</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Échec de la lecture des informations mémoire</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Espace insuffisant pour stocker le formulaire</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Envoyé à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Échec de l&apos;envoi à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Interrogation en cours...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Échec de la lecture du contenu du formulaire</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Contenu du formulaire lu</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 n&apos;est pas une imprimante</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Échec de l&apos;ouverture du port</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Version trop ancienne</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Données non reçues</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Port ouvert</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Aucun état reçu de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Fermeture...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>L&apos;imprimante signale un journal d&apos;impression de %n octet ; %1 octets au plus peuvent être lus.</numerusform>
            <numerusform>L&apos;imprimante signale un journal d&apos;impression de %n octets ; %1 octets au plus peuvent être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Échec de la lecture du journal d&apos;impression</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Journal d&apos;impression lu</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Effacement...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Journal d&apos;impression effacé</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Échec de l&apos;effacement du journal d&apos;impression</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>La taille de l&apos;étiquette dépasse la zone imprimable</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Cliquez sur Annuler et modifiez la taille de l&apos;étiquette pour qu&apos;elle ne dépasse pas la zone imprimable</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Taille de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Taille imprimable</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Annulé par l&apos;utilisateur&#xa0;: la taille de l&apos;étiquette dépasse la zone imprimable</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Vérification de la connexion à l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Imprimante connectée</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>L&apos;imprimante ne répond pas</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Échec de la vérification de la connexion</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Échec de la lecture du formulaire actif</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Formulaire actif lu</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Variables lues</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Échec de la lecture des variables</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Échec de la lecture des informations des formulaires</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Informations des formulaires lues</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Informations mémoire lues</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Échec de la lecture de l&apos;heure</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Heure lue</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 n'existe pas (l'imprimante est-elle connectée ?)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>connexion à l'imprimante perdue</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>l&apos;écriture vers %1 a échoué : %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>La feuille de calcul « %1 » est trop grande : %2 lignes et %3 colonnes au plus peuvent être imprimées.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>La feuille de calcul « %1 » dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>La feuille de calcul « %1 » contient un octet nul à la ligne %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>La feuille de calcul « %1 » contient un guillemet ouvert à la ligne %2 qui n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir la feuille de calcul « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>« %1 » n&apos;est ni un fichier .xls ni un fichier .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Le classeur « %1 » est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Le classeur « %1 » ne contient aucune feuille.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Impossible de lire le classeur « %1 » : il est endommagé ou n&apos;est pas un classeur Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>elle compte plus des %1 balayages qu&apos;une image JPEG peut avoir</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>ce n&apos;est pas une image au format BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP ou WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>elle mesure %1 x %2 pixels&#xa0;; une image peut avoir au plus %3 pixels de côté et %4 pixels en tout</translation>
    </message>
</context>
</TS>

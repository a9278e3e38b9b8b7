<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>Το «%1» δεν είναι κανονικό αρχείο.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>Το αρχείο «%1» έχει %2 byte, περισσότερα από τα %3 byte που επιτρέπονται για ένα τέτοιο αρχείο.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>Το αρχείο «%1» έχει περισσότερα από τα %2 byte που επιτρέπονται για ένα τέτοιο αρχείο.</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση μιας εικόνας: %1.</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>Ένα όνομα στοιχείου είναι μεγαλύτερο από τους %1 χαρακτήρες που επιτρέπονται.</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>Ένα στοιχείο έχει περισσότερα από τα %1 χαρακτηριστικά που επιτρέπονται.</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>Η ετικέτα έχει περισσότερα από τα %1 αντικείμενα που επιτρέπονται.</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>Η ετικέτα έχει περισσότερες από τις %1 μεταβλητές και μετρητές που επιτρέπονται.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>Μια εικόνα %1 x %2 pixel υπερβαίνει τα %3 pixel που επιτρέπονται για μία εικόνα.</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>Οι εικόνες αυτής της ετικέτας υπερβαίνουν τα %1 pixel που επιτρέπονται για μία ετικέτα.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του «%1» για εγγραφή: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του «%1»: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>Τα στοιχεία είναι ένθετα σε υπερβολικό βάθος.</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>Το αρχείο ετικέτας δεν έχει δήλωση τύπου εγγράφου.</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>Άγνωστη αναφορά οντότητας.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>Το κλειδί «%1» δεν είναι έγκυρο όνομα XML· η ετικέτα δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>Μια εικόνα %1 x %2 pixel θα έδινε σε αυτή την ετικέτα περισσότερα από τα %3 pixel που επιτρέπονται για μία ετικέτα.</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>Το αρχείο ετικέτας θα είχε %1 byte, περισσότερα από τα %2 byte που επιτρέπονται για ένα αρχείο ετικέτας.</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>Το κλειδί «%1» είναι μεγαλύτερο από τους %2 χαρακτήρες που επιτρέπονται για ένα κλειδί· η ετικέτα δεν αποθηκεύτηκε.</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>Ορισμός μεταβλητών και μετρητών</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Μεταβλητές</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Μετρητές</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Μήκος</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Στοίχιση</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>Χαρακτήρας συμπλήρωσης</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Προτροπή</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>Από τον εκτυπωτή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Επεξεργασία γραμμωτού κώδικα</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Αριστερά (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Πάνω (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Ύψος (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Οριζόντια στοίχιση</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>Στενή μπάρα</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>Φαρδιά μπάρα</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Τύπος γραμμωτού κώδικα</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>Αναγνώσιμο κείμενο</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Γωνία</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>Δεδομένα γραμμωτού κώδικα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Οριζόντια στο κέντρο</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Μη έγκυρη μορφή δεδομένων γραμμωτού κώδικα. Εκτός εισαγωγικών επιτρέπονται μόνο μεταβλητές και κανένας άλλος χαρακτήρας.</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>Επεξεργασία πλαισίου</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Αριστερά (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Πάνω (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Πλάτος (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Ύψος (mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>Πάχος (mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>Πλάτος (pixel)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>Ύψος (pixel)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Δυαδικοποίηση</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>Αρχική εικόνα</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>Μετατραπείσα εικόνα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Διάχυση σφάλματος</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>Κατωφλίωση</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>Το μέγεθος της εικόνας δεν μπορεί να υπερβαίνει τα %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Επεξεργασία γραμμής</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>Αρχή X (mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>Αρχή Y (mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>Τέλος X (mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>Τέλος Y (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Πάχος (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>black</source>
        <translation>μαύρο</translation>
    </message>
    <message>
        <source>white</source>
        <translation>λευκό</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>Επεξεργασία κώδικα QR</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Αριστερά (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Πάνω (mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Οριζόντια στοίχιση</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>Πλάτος στοιχείου</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Διόρθωση σφαλμάτων</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>Δεδομένα κώδικα QR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Οριζόντια στο κέντρο</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Μη έγκυρη μορφή δεδομένων κώδικα QR. Εκτός εισαγωγικών επιτρέπονται μόνο μεταβλητές και κανένας άλλος χαρακτήρας.</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>Επεξεργασία ορθογωνίου</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Αριστερά (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Πάνω (mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Πλάτος (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Ύψος (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>black</source>
        <translation>μαύρο</translation>
    </message>
    <message>
        <source>white</source>
        <translation>λευκό</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Επεξεργασία κειμένου</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>Αριστερά (mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>Πάνω (mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>Μεγέθυνση πλάτους</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>Μεγέθυνση ύψους</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>Οριζόντια στοίχιση</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>Κατακόρυφη στοίχιση</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Αντεστραμμένο</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Γωνία</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>Δεδομένα κειμένου</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Οριζόντια στο κέντρο</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Στοίχιση επάνω</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Κατακόρυφα στο κέντρο</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Στοίχιση κάτω</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Γραμματοσειρά εκτυπωτή</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>Προεπιλεγμένη γραμματοσειρά συστήματος</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>Μη έγκυρη μορφή δεδομένων κειμένου. Εκτός εισαγωγικών επιτρέπονται μόνο μεταβλητές και κανένας άλλος χαρακτήρας.</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>Φόρμες στον εκτυπωτή</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>Ρύθμιση ετικέτας</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>Πλάτος (mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>Ύψος (mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>Ταχύτητα εκτύπωσης (mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>Πυκνότητα εκτύπωσης</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>Ανεστραμμένη εκτύπωση</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>Μορφή ημερομηνίας</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>Μορφή ώρας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>Νέα ετικέτα</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>Άνοιγμα ετικέτας</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>Αποθήκευση ετικέτας ως</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>Ανάκτηση φορμών από τον εκτυπωτή</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>Εγγραφή τρέχουσας ετικέτας στον εκτυπωτή</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>Εγγραφή πολλών ετικετών από αρχεία στον εκτυπωτή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Μεταφορά σε πρώτο πλάνο</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Μεταφορά στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>Περιστροφή ετικέτας δεξιόστροφα</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>Προσαρμογή στο πλάτος</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>Προσαρμογή στο ύψος</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Γραμμωτός κώδικας</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Κώδικας QR</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Οριζόντια στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Στοίχιση επάνω</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Κατακόρυφη στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Στοίχιση κάτω</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>Οριζόντιο κεντράρισμα στην ετικέτα</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>Κατακόρυφο κεντράρισμα στην ετικέτα</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>Ομοιόμορφη οριζόντια κατανομή</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>Ομοιόμορφη κατακόρυφη κατανομή</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Δοκιμαστική εκτύπωση</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>Εκτύπωση φόρμας</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>Ρύθμιση ετικέτας</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>Ορισμός μεταβλητών</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Ρυθμίσεις θύρας</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Άλλες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>Ενεργοποίηση αποθήκευσης ιστορικού εκτυπώσεων</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>Απενεργοποίηση αποθήκευσης ιστορικού εκτυπώσεων</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>Ανάγνωση ιστορικού εκτυπώσεων του εκτυπωτή</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>Διαγραφή ιστορικού εκτυπώσεων του εκτυπωτή</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>Γλώσσα συστήματος</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>Εμφάνιση παραθύρου αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Σχεδίαση</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Διάταξη</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Αποσφαλμάτωση</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>Μη συμβατή μορφή. Η μεταβλητή αγνοήθηκε.</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>Η δοκιμαστική εκτύπωση απέτυχε</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>Η εγγραφή των φορμών σταμάτησε στην πρώτη αποτυχία.</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>Εγγράφηκαν: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>Δεν εγγράφηκαν: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>Αποτυχία ανάγνωσης ιστορικού</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Δεν υπάρχουν εγγραφές</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Η αποθήκευση απέτυχε</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>Το ιστορικό διαγράφηκε</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>Αποτυχία διαγραφής ιστορικού</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>Ορισμένες γραμμές της φόρμας %1 δεν ήταν δυνατό να διαβαστούν</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>Αποθήκευση των αλλαγών της ετικέτας;</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>Παραλείφθηκαν από το «%1»:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>Τα στοιχεία δεν αντιγράφηκαν. %1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>Επιλογή φόρμας</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>Εισαγωγή μεταβλητών</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Φόρτωση μεταβλητών από Excel</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Επιλογή αρχείου Excel</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Σετ</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Αντίγραφα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>Το πρόγραμμα ξεκινά με τις προεπιλεγμένες ρυθμίσεις του και δεν τις αποθηκεύει.</translation>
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
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Κινεζικά</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Απλοποιημένα κινεζικά</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Παραδοσιακά κινεζικά</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Ιαπωνικά</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Κορεατικά</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Ταϊλανδικά</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Αραβικά</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Πορτογαλικά</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Ολλανδικά</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Πολωνικά</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Βουλγαρικά</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Εσθονικά</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Δανικά</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Φινλανδικά</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Τσεχικά</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Ρουμανικά</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Σλοβενικά</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Σουηδικά</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ουγγρικά</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Βιετναμικά</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Σλοβακικά</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ουκρανικά</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Αντικείμενο</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Γραμμωτός κώδικας</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Σχήμα</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>Κώδικας QR</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Πίνακας</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>Επιλογή ενεργής φόρμας</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>Η εικόνα «%1» έχει μέγεθος %2 x %3 pixel· μια εικόνα μπορεί να έχει έως %4 pixel.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Επιλογή εικόνας</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>Η εικόνα «%1» έχει μέγεθος %2 x %3 pixel· κάθε πλευρά μιας εικόνας μπορεί να έχει έως %4 pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της εικόνας «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>Επιλογή θύρας</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>Αυτόματη επιλογή</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>Ρυθμίσεις και διάγνωση</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>Εκτύπωση και ρύθμιση</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>Ρύθμιση ρολογιού</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>Ανάγνωση ρολογιού</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>Επαναφορά εκτυπωτή</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Διάγνωση</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>Λίστα φορμών</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>Η ενημέρωση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Η ενημέρωση απέτυχε</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύονται.</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>Παράθυρο αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>Εντολή αποστολής ετικέτας</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>Εντολή εκτύπωσης ετικέτας</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>Αποστολή ετικέτας</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>Εκτύπωση ετικέτας</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>Εγγραφή φόρμας στον εκτυπωτή</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>Εγγραφή ως</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>Υπάρχουσες φόρμες</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Εγγραφή</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Αντικατάσταση αρχείου</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>Το όνομα φόρμας απορρίφθηκε</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>η απάντηση του εκτυπωτή είναι μεγαλύτερη από %1 byte</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>Αποτυχία ανάγνωσης πληροφοριών μνήμης</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>Δεν υπάρχει αρκετός χώρος για την εγγραφή της φόρμας</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>Στάλθηκε στον εκτυπωτή</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>Αποτυχία αποστολής στον εκτυπωτή</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Ανάγνωση...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>Αποτυχία ανάγνωσης περιεχομένου φόρμας</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>Το περιεχόμενο της φόρμας διαβάστηκε</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>Η συσκευή %1 δεν είναι εκτυπωτής</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>Αποτυχία ανοίγματος θύρας</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>Πολύ παλιά έκδοση</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>Δεν ελήφθησαν δεδομένα</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>Η θύρα άνοιξε</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>Καμία αναφορά κατάστασης από τον εκτυπωτή</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>Κλείσιμο...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Έκλεισε</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>Ο εκτυπωτής αναφέρει ιστορικό εκτυπώσεων %n byte· μπορούν να διαβαστούν έως %1 byte.</numerusform>
            <numerusform>Ο εκτυπωτής αναφέρει ιστορικό εκτυπώσεων %n byte· μπορούν να διαβαστούν έως %1 byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>Αποτυχία ανάγνωσης ιστορικού εκτυπώσεων</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>Το ιστορικό εκτυπώσεων διαβάστηκε</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Ημερομηνία και ώρα</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>Διαγραφή...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>Το ιστορικό εκτυπώσεων διαγράφηκε</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>Αποτυχία διαγραφής ιστορικού εκτυπώσεων</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>Το μέγεθος της ετικέτας υπερβαίνει την εκτυπώσιμη περιοχή</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>Πατήστε Άκυρο και αλλάξτε το μέγεθος της ετικέτας ώστε να μην υπερβαίνει την εκτυπώσιμη περιοχή</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Μέγεθος ετικέτας</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>Εκτυπώσιμο μέγεθος</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>Ακυρώθηκε από τον χρήστη: το μέγεθος της ετικέτας υπερβαίνει την εκτυπώσιμη περιοχή</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>Έλεγχος σύνδεσης εκτυπωτή...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>Ο εκτυπωτής συνδέθηκε</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>Ο εκτυπωτής δεν αποκρίνεται</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>Αποτυχία ελέγχου σύνδεσης</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>Αποτυχία ανάγνωσης ενεργής φόρμας</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>Η ενεργή φόρμα διαβάστηκε</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>Οι μεταβλητές διαβάστηκαν</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>Αποτυχία ανάγνωσης μεταβλητών</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>Αποτυχία ανάγνωσης πληροφοριών φορμών</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>Οι πληροφορίες φορμών διαβάστηκαν</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>Οι πληροφορίες μνήμης διαβάστηκαν</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>Αποτυχία ανάγνωσης ώρας</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>Η ώρα διαβάστηκε</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>Το %1 δεν υπάρχει (είναι συνδεδεμένος ο εκτυπωτής;)</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>η σύνδεση με τον εκτυπωτή χάθηκε</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>τον εκτυπωτή</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>η εγγραφή προς %1 απέτυχε: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>Το υπολογιστικό φύλλο «%1» είναι πολύ μεγάλο: μπορούν να εκτυπωθούν έως %2 γραμμές και %3 στήλες.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Το υπολογιστικό φύλλο «%1» είναι μεγαλύτερο από %2 MB.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>Το υπολογιστικό φύλλο «%1» περιέχει μηδενικό byte στη γραμμή %2.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>Στο υπολογιστικό φύλλο «%1» ανοίγουν εισαγωγικά στη γραμμή %2 που δεν κλείνουν ποτέ.</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του υπολογιστικού φύλλου «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>Το «%1» δεν είναι ούτε αρχείο .xls ούτε αρχείο .csv.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>Το βιβλίο εργασίας «%1» προστατεύεται με κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>Το βιβλίο εργασίας «%1» δεν περιέχει φύλλο εργασίας.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του βιβλίου εργασίας «%1»: είναι κατεστραμμένο ή δεν είναι βιβλίο εργασίας Excel 97-2003.</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>είναι κατεστραμμένη</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>έχει περισσότερες από τις %1 σαρώσεις που επιτρέπονται σε μια εικόνα JPEG</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>δεν είναι εικόνα σε μορφή BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP ή WebP</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>έχει μέγεθος %1 x %2 pixel· μια εικόνα μπορεί να έχει έως %3 pixel ανά πλευρά και %4 pixel συνολικά</translation>
    </message>
</context>
</TS>

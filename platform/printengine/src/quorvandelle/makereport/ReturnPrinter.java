// ReturnPrinter: lays out the pages of one person's return and writes them as one PDF file. Each
// form prints as the paper form reads (its lines in order, under their sections, each with its
// number, name and amount); slips print as a table per slip type; what is printed and how it
// is titled comes from the program's descriptions (PrintTitles), so a field without one (the
// program's own bookkeeping) never prints.
package quorvandelle.makereport;

import java.io.BufferedOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.math.BigDecimal;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.file.LinkOption;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;
import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;

public final class ReturnPrinter
{
    // Option bits the print command passes.
    public static final int OPTION_CLIENT_LETTER = 36;
    public static final int OPTION_INVOICE = 8;
    public static final int OPTION_FULL_SIN = 16;
    // Category of an item printed alone.
    public static final int CATEGORY_FORM = 0;
    public static final int CATEGORY_SLIP = 1;

    static final String CLIENT_LETTER_TEMPLATE = "t1_clientletter_own.pdf";
    private static final int T1 = 1;
    private static final int SUMMARY = 93;
    private static final int PROVINCIAL_TAX = 156;
    // Slips side by side in one table; more continue in a further table below.
    private static final int SLIPS_ACROSS = 3;
    private static final float BOX_WIDTH = 40;
    private static final float SLIP_WIDTH = 105;
    private static final int TABLE_COLUMNS_ACROSS = 6;

    public String pdfFolder = "";
    public String outputFolder = "";
    public int options;
    public int printMode;
    public PrintTitles titles = new PrintTitles();
    // The fonts of the titles, already being read; print reads them when not, and closes them
    // whatever its end.
    public PrintFonts fonts;
    // Whose return is being printed: the dependants block shows what each brings to it.
    private boolean printingSpouse;

    // The longest file name, in bytes of UTF-8, that Linux file systems take.
    static final int NAME_MAX_BYTES = 255;

    // The file name of the person's PDF: the return's name, the spouse's with a suffix. A name
    // that would pass the file system's limit has its stem cut, at a character's end, so the
    // whole suffix stays: a return named up to the limit still prints for both persons. A cut
    // stem ends with "~" and eight hex digits of the SHA-256 of the whole stem, so two long
    // names that differ only past the cut never print to the same file, while printing the
    // same return again still replaces its own PDF.
    public static String pdfName(String returnFile, boolean spouse)
    {
        String name = new File(returnFile).getName();
        int dot = name.lastIndexOf('.');
        if (dot > 0)
            name = name.substring(0, dot);
        String suffix = (spouse ? "_spouse" : "") + ".pdf";
        int room = NAME_MAX_BYTES - utf8Bytes(suffix);
        int end = fittingEnd(name, room);
        if (end == name.length())
            return name + suffix;
        String mark = "~" + digestHex(name).substring(0, 8);
        return name.substring(0, fittingEnd(name, room - utf8Bytes(mark))) + mark + suffix;
    }

    // Where the text is cut so that it takes at most room bytes of UTF-8, at a character's end.
    private static int fittingEnd(String text, int room)
    {
        int end = 0;
        int used = 0;
        while (end < text.length()) {
            int next = text.offsetByCodePoints(end, 1);
            int bytes = utf8Bytes(text.substring(end, next));
            if (used + bytes > room)
                break;
            used += bytes;
            end = next;
        }
        return end;
    }

    private static String digestHex(String text)
    {
        try {
            byte[] digest = java.security.MessageDigest.getInstance("SHA-256")
                                .digest(text.getBytes(java.nio.charset.StandardCharsets.UTF_8));
            StringBuilder hex = new StringBuilder();
            for (byte b : digest)
                hex.append(String.format("%02x", b & 0xff));
            return hex.toString();
        } catch (java.security.NoSuchAlgorithmException e) {
            // Every Java runtime has SHA-256.
            throw new IllegalStateException(e);
        }
    }

    private static int utf8Bytes(String text)
    {
        return text.getBytes(java.nio.charset.StandardCharsets.UTF_8).length;
    }

    // Writes the file; the path written, or an exception. A failed write leaves no file behind
    // and an existing file of that name as it was.
    public Path print(ReturnFileReader.Person person, String returnFile, boolean spouse,
                      int category, int entryId) throws IOException
    {
        if (fonts == null)
            fonts = PrintFonts.start(titles.regularFont, titles.boldFont);
        printingSpouse = spouse;
        try {
            return write(person, returnFile, spouse, category, entryId);
        } finally {
            fonts.close();
        }
    }

    private Path write(ReturnFileReader.Person person, String returnFile, boolean spouse,
                       int category, int entryId) throws IOException
    {
        Path target = Path.of(outputFolder, pdfName(returnFile, spouse));
        if (Files.isDirectory(target))
            throw new IOException("target is a folder: " + target);
        // Beside the target, so the rename cannot cross file systems; made new (never a name
        // that was there) and private, under a short name of its own, so a target whose name is
        // at the length limit is written too. The name holds this process's id, so a print
        // killed before its end leaves a file the program knows as its own and removes.
        Path part = Files.createTempFile(target.getParent(),
                                         ".qvprint-" + ProcessHandle.current().pid() + "-", ".part");
        try {
            try (PDDocument doc = new PDDocument()) {
                boolean whole;
                try (PageWriter writer = new PageWriter(doc, fonts)) {
                    whole = layout(writer, person, category, entryId);
                }
                PDDocument template = null;
                try {
                    if (whole && (options & OPTION_CLIENT_LETTER) == OPTION_CLIENT_LETTER)
                        template = appendTemplate(doc);
                    // Written through the file just made, never through a name another may
                    // have put in its place meanwhile, and on disk before it replaces the old
                    // file.
                    try (FileChannel written = FileChannel.open(part, StandardOpenOption.WRITE,
                                                                LinkOption.NOFOLLOW_LINKS)) {
                        OutputStream out = new BufferedOutputStream(
                            Channels.newOutputStream(written), 64 * 1024);
                        // The channel stays open for the sync, whatever save does with its
                        // stream.
                        doc.save(new OutputStream() {
                            @Override
                            public void write(int b) throws IOException
                            {
                                out.write(b);
                            }

                            @Override
                            public void write(byte[] b, int off, int len) throws IOException
                            {
                                out.write(b, off, len);
                            }
                        });
                        out.flush();
                        written.force(true);
                    }
                } finally {
                    if (template != null)
                        template.close();
                }
            }
            Files.move(part, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(part);
        }
        return target;
    }

    // The entries as the return file holds them, but the provincial tax form straight after the
    // T1 whose line 42800 it works out.
    private static List<ReturnFileReader.Entry> printOrder(List<ReturnFileReader.Entry> entries)
    {
        List<ReturnFileReader.Entry> provincial = new ArrayList<>();
        for (ReturnFileReader.Entry entry : entries) {
            if (!entry.slip && entry.type == PROVINCIAL_TAX)
                provincial.add(entry);
        }
        List<ReturnFileReader.Entry> ordered = new ArrayList<>();
        boolean placed = false;
        for (ReturnFileReader.Entry entry : entries) {
            if (!entry.slip && entry.type == PROVINCIAL_TAX)
                continue;
            ordered.add(entry);
            if (!placed && !entry.slip && entry.type == T1) {
                ordered.addAll(provincial);
                placed = true;
            }
        }
        if (!placed)
            ordered.addAll(provincial);
        return ordered;
    }

    // The pages; true when the whole return was printed (the letter and invoice go with it).
    private boolean layout(PageWriter w, ReturnFileReader.Person person, int category, int entryId)
        throws IOException
    {
        String who = personLine(person);
        if (printMode == 1) {
            ReturnFileReader.Entry summary = person.firstForm(SUMMARY);
            if (summary != null) {
                formBlock(w, summary, who);
            } else {
                w.startBlock("Return summary", who);
                w.paragraph("This return has no summary.");
            }
            return false;
        }
        int onlyForm = category == CATEGORY_FORM ? entryId : 0;
        int onlySlip = category == CATEGORY_SLIP ? (entryId != 0 ? entryId : titles.onlySlipId) : 0;
        boolean whole = onlyForm == 0 && onlySlip == 0;
        boolean printed = false;
        Map<Integer, List<ReturnFileReader.Entry>> slipsByType = new LinkedHashMap<>();
        for (ReturnFileReader.Entry entry : printOrder(person.entries)) {
            if (!entry.slip && (whole || entry.id == onlyForm) && onlySlip == 0) {
                // A whole return leaves out the forms that hold nothing; a form chosen alone
                // still prints, to say it is empty.
                if (whole && !titles.printEmptyForms && !holdsSomething(entry))
                    continue;
                formBlock(w, entry, who);
                printed = true;
            } else if (entry.slip && (whole || entry.id == onlySlip) && onlyForm == 0) {
                slipsByType.computeIfAbsent(entry.type, t -> new ArrayList<>()).add(entry);
            }
        }
        if (whole)
            printed |= dependantsBlock(w, who);
        for (Map.Entry<Integer, List<ReturnFileReader.Entry>> slips : slipsByType.entrySet()) {
            slipTable(w, slips.getKey(), slips.getValue(), who);
            printed = true;
        }
        if (!printed) {
            w.startBlock("Return", who);
            w.paragraph("The item chosen for printing is not in the return.");
        }
        if (whole && (options & OPTION_CLIENT_LETTER) == OPTION_CLIENT_LETTER)
            clientLetter(w, person, who);
        if (whole && (options & OPTION_INVOICE) != 0)
            invoice(w, person, who);
        return whole;
    }

    private void formBlock(PageWriter w, ReturnFileReader.Entry entry, String who) throws IOException
    {
        PrintTitles.EntryTitles t = titles.entry(false, entry.type);
        w.startBlock(formTitle(t, entry.type), who);
        String printedSection = "";
        boolean any = false;
        if (t != null) {
            for (PrintTitles.FieldTitle f : t.fields) {
                List<String[]> rows = f.show.equals("table") ? tableRows(entry, f) : null;
                String value = rows == null ? value(entry, f) : null;
                if (rows == null ? value == null : rows.isEmpty())
                    continue;
                if (!f.section.isEmpty() && !f.section.equals(printedSection))
                    w.heading(f.section);
                printedSection = f.section;
                any = true;
                if (rows == null) {
                    w.row(f.number, f.title, value);
                    continue;
                }
                w.row(f.number, f.title, "");
                for (String[] cells : rows)
                    tableField(w, cells);
            }
        }
        if (!any)
            w.paragraph("Nothing is entered on this form.");
    }

    // The dependants, each under the name, with what the dependant brings to this return;
    // false when the return has none.
    private boolean dependantsBlock(PageWriter w, String who) throws IOException
    {
        boolean started = false;
        for (PrintTitles.Dependant d : titles.dependants) {
            if (d.spouse != printingSpouse)
                continue;
            if (!started)
                w.startBlock("Your dependants", who);
            started = true;
            w.heading(d.name.isEmpty() ? "Dependant" : d.name);
            for (String[] row : d.rows)
                w.row("", row[0], row[1].equals("amount") ? amount(row[2]) : row[2]);
        }
        return started;
    }

    // Whether a form holds what a person entered or the calculation worked out: a total of
    // zero alone does not count, nor does a form the descriptions do not cover.
    private boolean holdsSomething(ReturnFileReader.Entry entry)
    {
        PrintTitles.EntryTitles t = titles.entry(false, entry.type);
        if (t == null)
            return false;
        for (PrintTitles.FieldTitle f : t.fields) {
            if (f.show.equals("table")) {
                if (!tableRows(entry, f).isEmpty())
                    return true;
            } else if (value(entry, f) != null && (!f.total || holdsValue(entry.text(f.name)))) {
                return true;
            }
        }
        return false;
    }

    private static String formTitle(PrintTitles.EntryTitles t, int type)
    {
        if (t != null && !t.name.isEmpty())
            return t.name;
        InfoFileItem item = TaxFormType.getFormTypeInfo(type);
        return item != null && !item.strTitle.isEmpty() ? item.strTitle : "Form " + type;
    }

    // The rows of a table field that hold a value, each as its cells' printed texts.
    private static List<String[]> tableRows(ReturnFileReader.Entry entry, PrintTitles.FieldTitle f)
    {
        TreeMap<Integer, TreeMap<Integer, String>> cells = new TreeMap<>();
        String prefix = f.name + "[";
        for (ReturnFileReader.Field field : entry.fields) {
            if (!field.name.startsWith(prefix) || field.value.isEmpty())
                continue;
            String[] at = field.name.substring(prefix.length(), field.name.length() - 1).split("\\]\\[");
            if (at.length != 2)
                continue;
            cells.computeIfAbsent(Integer.parseInt(at[0]), r -> new TreeMap<>())
                .put(Integer.parseInt(at[1]), cellText(field.value));
        }
        int columns = 0;
        for (TreeMap<Integer, String> row : cells.values())
            columns = Math.max(columns, row.lastKey() + 1);
        List<String[]> rows = new ArrayList<>();
        for (TreeMap<Integer, String> row : cells.values()) {
            String[] texts = new String[columns];
            for (int c = 0; c < columns; c++)
                texts[c] = row.getOrDefault(c, "");
            rows.add(texts);
        }
        return rows;
    }

    private static void tableField(PageWriter w, String[] cells) throws IOException
    {
        for (int from = 0; from < cells.length; from += TABLE_COLUMNS_ACROSS) {
            int n = Math.min(TABLE_COLUMNS_ACROSS, cells.length - from);
            float[] widths = new float[n + 1];
            String[] texts = new String[n + 1];
            widths[0] = BOX_WIDTH + 12;
            texts[0] = "";
            for (int c = 0; c < n; c++) {
                widths[c + 1] = (PageWriter.contentWidth() - widths[0]) / n;
                texts[c + 1] = cells[from + c];
            }
            w.tableRow(widths, texts, 1, false);
        }
    }

    // A table cell's text: amounts with thousands separators, the rest as stored.
    private static String cellText(String value)
    {
        return value.matches("-?\\d+\\.\\d\\d") ? amount(value) : value;
    }

    private void slipTable(PageWriter w, int type, List<ReturnFileReader.Entry> slips, String who)
        throws IOException
    {
        PrintTitles.EntryTitles t = titles.entry(true, type);
        String name = t != null && !t.name.isEmpty() ? t.name : "Slip " + type;
        w.startBlock(name + (slips.size() == 1 ? " slip" : " slips"), who);
        if (t == null || !slips.stream().anyMatch(slip -> anyValue(slip, t))) {
            w.paragraph(slips.size() == 1 ? "Nothing is entered on this slip."
                                          : "Nothing is entered on these slips.");
            return;
        }
        for (int from = 0; from < slips.size(); from += SLIPS_ACROSS) {
            List<ReturnFileReader.Entry> group = slips.subList(from, Math.min(slips.size(), from + SLIPS_ACROSS));
            float[] widths = new float[2 + group.size()];
            widths[0] = BOX_WIDTH;
            widths[1] = PageWriter.contentWidth() - BOX_WIDTH - SLIP_WIDTH * group.size();
            String[] header = new String[widths.length];
            header[0] = "Box";
            header[1] = "";
            for (int s = 0; s < group.size(); s++) {
                widths[2 + s] = SLIP_WIDTH;
                header[2 + s] = slips.size() == 1 ? name : name + " " + (from + s + 1);
            }
            w.tableRow(widths, header, 2, true);
            String printedSection = "";
            for (PrintTitles.FieldTitle f : t.fields) {
                if (f.show.equals("table"))
                    continue;
                String[] cells = new String[widths.length];
                cells[0] = f.number;
                cells[1] = f.title;
                boolean any = false;
                for (int s = 0; s < group.size(); s++) {
                    String v = value(group.get(s), f);
                    cells[2 + s] = v == null ? "" : v;
                    any |= v != null;
                }
                if (!any)
                    continue;
                if (!f.section.isEmpty() && !f.section.equals(printedSection))
                    w.heading(f.section);
                printedSection = f.section;
                w.tableRow(widths, cells, 2, false);
            }
            w.paragraph("");
        }
    }

    private boolean anyValue(ReturnFileReader.Entry slip, PrintTitles.EntryTitles t)
    {
        for (PrintTitles.FieldTitle f : t.fields) {
            if (!f.show.equals("table") && value(slip, f) != null)
                return true;
        }
        return false;
    }

    // A field's printed text; null when it is not printed (empty, a zero amount that is no
    // total, a code without a name).
    private String value(ReturnFileReader.Entry entry, PrintTitles.FieldTitle f)
    {
        if (!f.printedWith.isEmpty() && !holdsValue(entry.text(f.printedWith)))
            return null;
        String v = entry.text(f.name);
        switch (f.show) {
        case "amount":
            if (v.isEmpty())
                return f.total ? "0.00" : null;
            return amount(v);
        case "number":
            if (v.isEmpty())
                return f.total ? "0" : null;
            // A count kept in an amount field prints as a count: "365", never "365.00".
            try {
                return new BigDecimal(v).stripTrailingZeros().toPlainString();
            } catch (NumberFormatException e) {
                return v;
            }
        case "yesno":
        case "choice": {
            int code;
            try {
                code = v.isEmpty() ? 0 : new BigDecimal(v).intValueExact();
            } catch (ArithmeticException | NumberFormatException e) {
                return v;
            }
            if (f.codeTable.isEmpty()) // a tick box
                return code != 0 ? "Yes" : null;
            String name = titles.codeName(f.codeTable, code);
            if (name != null)
                return name.isEmpty() ? null : name;
            return code > 0 ? Integer.toString(code) : null;
        }
        default:
            if (v.trim().isEmpty())
                return null;
            return isSin(f.name) ? sin(v) : v;
        }
    }

    // A field's text holds a value: not empty, and not a number that is zero.
    static boolean holdsValue(String text)
    {
        if (text.trim().isEmpty())
            return false;
        try {
            return new BigDecimal(text.trim()).signum() != 0;
        } catch (NumberFormatException e) {
            return true;
        }
    }

    // "1234567.5" as "1,234,567.50"; a text that is no number as it is.
    static String amount(String value)
    {
        try {
            DecimalFormat format = new DecimalFormat("#,##0.00", DecimalFormatSymbols.getInstance(Locale.ROOT));
            return format.format(new BigDecimal(value.trim()));
        } catch (NumberFormatException e) {
            return value;
        }
    }

    private String personLine(ReturnFileReader.Person person)
    {
        ReturnFileReader.Entry t1 = person.firstForm(T1);
        if (t1 == null)
            return "";
        String name = fullName(t1);
        String number = t1.text("sin");
        if (number.isEmpty())
            return name;
        return name + "      S.I.N. " + sin(number);
    }

    private void clientLetter(PageWriter w, ReturnFileReader.Person person, String who)
        throws IOException
    {
        w.startBlock("Client letter", who);
        ReturnFileReader.Entry t1 = person.firstForm(T1);
        w.paragraph("Dear " + (t1 == null ? "client" : fullName(t1)) + ",");
        w.paragraph("Your 2025 income tax return has been prepared.");
        if (t1 != null) {
            String refund = t1.text("48400");
            String owing = t1.text("48500");
            if (!refund.isEmpty())
                w.paragraph("Refund: " + amount(refund));
            if (!owing.isEmpty())
                w.paragraph("Balance owing: " + amount(owing));
        }
    }

    private void invoice(PageWriter w, ReturnFileReader.Person person, String who) throws IOException
    {
        w.startBlock("Invoice", who);
        ReturnFileReader.Entry t1 = person.firstForm(T1);
        w.paragraph("Client: " + (t1 == null ? "" : fullName(t1)));
        w.paragraph("Preparation of the 2025 income tax return");
    }

    private static String fullName(ReturnFileReader.Entry t1)
    {
        return (t1.text("firstName").trim() + " " + t1.text("lastName").trim()).trim();
    }

    // A field named "sin" or ending in "Sin" holds an S.I.N.
    private static boolean isSin(String name)
    {
        return name.equals("sin") || name.endsWith("Sin");
    }

    // All but the S.I.N.'s last three digits hidden, unless the full S.I.N. was asked for.
    private String sin(String value)
    {
        if ((options & OPTION_FULL_SIN) != 0)
            return value;
        StringBuilder masked = new StringBuilder(value);
        int digitsLeft = 0;
        for (int i = masked.length() - 1; i >= 0; i--) {
            if (!Character.isDigit(masked.charAt(i)))
                continue;
            if (digitsLeft < 3)
                digitsLeft++;
            else
                masked.setCharAt(i, '*');
        }
        return masked.toString();
    }

    private PDDocument appendTemplate(PDDocument doc) throws IOException
    {
        File template = new File(pdfFolder, CLIENT_LETTER_TEMPLATE);
        if (pdfFolder.isEmpty() || !template.isFile())
            return null;
        PDDocument source = PDDocument.load(template);
        for (PDPage page : source.getPages())
            doc.importPage(page);
        return source;
    }
}

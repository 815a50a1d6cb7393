// PageWriter: lays out the printed return on Letter pages: a block (a form, a slip type, the
// letter) starts a page with its title and the person; rows of number, name and a right-aligned
// value follow, with section headings, wrapping long names and continuing on further pages
// under the same title.
package quorvandelle.makereport;

import java.io.Closeable;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;
import org.apache.pdfbox.pdmodel.font.PDType0Font;

final class PageWriter implements Closeable
{
    private static final PDRectangle SIZE = PDRectangle.LETTER;
    private static final float MARGIN = 50;
    private static final float RIGHT = SIZE.getWidth() - MARGIN;
    private static final float TITLE_SIZE = 14;
    private static final float TEXT_SIZE = 9.5f;
    private static final float HEADING_SIZE = 10.5f;
    private static final float LEADING = 13;
    private static final float NUMBER_WIDTH = 52;
    private static final float GAP = 10;
    private static final float MAX_VALUE_WIDTH = 230;
    // The lines of text a page holds below its title and person line: the most any one field
    // prints. A text read from a file may be megabytes long; cut to what its place on paper can
    // show, it prints in a bounded time and memory, and the cut is marked.
    static final int PAGE_LINES = (int) ((SIZE.getHeight() - 2 * MARGIN - LEADING * 3) / LEADING);
    // No glyph of the fonts at the text size is narrower than this, so a line of a width w holds
    // fewer than w / MIN_GLYPH_WIDTH + 1 characters: what is read of a text before it is wrapped.
    private static final float MIN_GLYPH_WIDTH = 1;
    private static final String CUT_MARK = "\u2026";

    private final PDDocument doc;
    private final PDFont regular;
    private final PDFont bold;
    private PDPageContentStream stream;
    private float y;
    private String title = "";
    private String person = "";

    // The fonts embedded (the subset used): every letter of a name prints as typed.
    PageWriter(PDDocument doc, PrintFonts fonts) throws IOException
    {
        this.doc = doc;
        regular = PDType0Font.load(doc, fonts.regular(), true);
        bold = PDType0Font.load(doc, fonts.bold(), true);
    }

    // A new block on a new page.
    void startBlock(String blockTitle, String personLine) throws IOException
    {
        title = blockTitle;
        person = personLine;
        newPage(false);
    }

    // A section heading, kept with the row after it.
    void heading(String text) throws IOException
    {
        need(LEADING * 3);
        y -= LEADING * 0.5f;
        show(bold, HEADING_SIZE, MARGIN, y, text);
        y -= 2;
        line(MARGIN, y - 3, RIGHT, y - 3);
        y -= LEADING;
    }

    // One line of a form: its number, its name (wrapped when long) and its value, right-aligned.
    void row(String number, String name, String value) throws IOException
    {
        float nameX = MARGIN + NUMBER_WIDTH;
        List<String> values = wrap(regular, TEXT_SIZE, value, MAX_VALUE_WIDTH);
        float valueWidth = 0;
        for (String v : values)
            valueWidth = Math.max(valueWidth, width(regular, TEXT_SIZE, v));
        List<String> names = wrap(regular, TEXT_SIZE, name, RIGHT - valueWidth - GAP - nameX);
        int lines = Math.max(names.size(), values.size());
        need(lines * LEADING);
        show(regular, TEXT_SIZE, MARGIN, y, number);
        for (int i = 0; i < lines; i++) {
            if (i < names.size())
                show(regular, TEXT_SIZE, nameX, y - i * LEADING, names.get(i));
            if (i < values.size())
                showRight(regular, TEXT_SIZE, RIGHT, y - i * LEADING, values.get(i));
        }
        y -= lines * LEADING;
    }

    // One row of a table: cells in columns of the given widths (the last ones right-aligned from
    // rightFrom on), each wrapped within its column.
    void tableRow(float[] widths, String[] cells, int rightFrom, boolean header) throws IOException
    {
        PDFont font = header ? bold : regular;
        List<List<String>> wrapped = new ArrayList<>();
        int lines = 1;
        for (int c = 0; c < cells.length; c++) {
            List<String> w = wrap(font, TEXT_SIZE, cells[c], widths[c] - GAP / 2);
            wrapped.add(w);
            lines = Math.max(lines, w.size());
        }
        need(lines * LEADING);
        float x = MARGIN;
        for (int c = 0; c < cells.length; c++) {
            for (int i = 0; i < wrapped.get(c).size(); i++) {
                String text = wrapped.get(c).get(i);
                if (c >= rightFrom)
                    showRight(font, TEXT_SIZE, x + widths[c], y - i * LEADING, text);
                else
                    show(font, TEXT_SIZE, x, y - i * LEADING, text);
            }
            x += widths[c];
        }
        y -= lines * LEADING;
        if (header) {
            line(MARGIN, y + LEADING - 3, RIGHT, y + LEADING - 3);
            y -= 3;
        }
    }

    // A paragraph of plain text.
    void paragraph(String text) throws IOException
    {
        for (String l : wrap(regular, TEXT_SIZE, text, RIGHT - MARGIN)) {
            need(LEADING);
            show(regular, TEXT_SIZE, MARGIN, y, l);
            y -= LEADING;
        }
        y -= LEADING / 2;
    }

    static float contentWidth()
    {
        return RIGHT - MARGIN;
    }

    @Override
    public void close() throws IOException
    {
        if (stream != null)
            stream.close();
        stream = null;
    }

    private void need(float height) throws IOException
    {
        if (y - height < MARGIN)
            newPage(true);
    }

    private void newPage(boolean continued) throws IOException
    {
        close();
        PDPage page = new PDPage(SIZE);
        doc.addPage(page);
        stream = new PDPageContentStream(doc, page);
        y = SIZE.getHeight() - MARGIN;
        show(bold, TITLE_SIZE, MARGIN, y,
             oneLine(bold, TITLE_SIZE, continued ? title + " (continued)" : title));
        y -= LEADING * 1.4f;
        if (!person.isEmpty()) {
            show(regular, TEXT_SIZE, MARGIN, y, oneLine(regular, TEXT_SIZE, person));
            y -= 4;
        }
        line(MARGIN, y - 2, RIGHT, y - 2);
        y -= LEADING * 1.5f;
    }

    private void show(PDFont font, float size, float x, float atY, String text) throws IOException
    {
        if (text.isEmpty())
            return;
        stream.beginText();
        stream.setFont(font, size);
        stream.newLineAtOffset(x, atY);
        stream.showText(text);
        stream.endText();
    }

    private void showRight(PDFont font, float size, float right, float atY, String text)
        throws IOException
    {
        show(font, size, right - width(font, size, text), atY, text);
    }

    private void line(float x1, float y1, float x2, float y2) throws IOException
    {
        stream.setLineWidth(0.5f);
        stream.moveTo(x1, y1);
        stream.lineTo(x2, y2);
        stream.stroke();
    }

    private static float width(PDFont font, float size, String text) throws IOException
    {
        return font.getStringWidth(text) / 1000 * size;
    }

    // The text on one line of the page's width, cut and marked when longer.
    private static String oneLine(PDFont font, float size, String text) throws IOException
    {
        return wrap(font, size, text.replace('\n', ' '), RIGHT - MARGIN, 1).get(0);
    }

    // The text in at most a page of lines (PAGE_LINES).
    static List<String> wrap(PDFont font, float size, String text, float maxWidth)
        throws IOException
    {
        return wrap(font, size, text, maxWidth, PAGE_LINES);
    }

    // The text in lines no wider than the width, broken at blanks (a word wider than the width
    // is broken where it must be); line breaks in the text start new lines. At most maxLines:
    // a text that does not fit ends its last line with the cut mark.
    static List<String> wrap(PDFont font, float size, String text, float maxWidth, int maxLines)
        throws IOException
    {
        // Only what the lines could ever show is read: the rest would be measured for nothing.
        long most = (long) maxLines * ((long) (maxWidth / MIN_GLYPH_WIDTH) + 1);
        boolean cut = false;
        if (text.length() > most) {
            int end = (int) most;
            if (Character.isHighSurrogate(text.charAt(end - 1)))
                end--;
            text = text.substring(0, end);
            cut = true;
        }
        List<String> lines = new ArrayList<>();
        for (String paragraph : printable(font, text).split("\n", -1)) {
            StringBuilder current = new StringBuilder();
            for (String word : paragraph.split(" ")) {
                if (word.isEmpty())
                    continue;
                String tried = current.length() == 0 ? word : current + " " + word;
                if (width(font, size, tried) <= maxWidth) {
                    current.setLength(0);
                    current.append(tried);
                    continue;
                }
                if (current.length() > 0)
                    lines.add(current.toString());
                current.setLength(0);
                List<String> pieces = breakWord(font, size, word, maxWidth);
                lines.addAll(pieces.subList(0, pieces.size() - 1));
                current.append(pieces.get(pieces.size() - 1));
            }
            if (current.length() > 0 || lines.isEmpty())
                lines.add(current.toString());
        }
        while (lines.size() > 1 && lines.get(lines.size() - 1).isEmpty())
            lines.remove(lines.size() - 1);
        if (lines.size() > maxLines) {
            lines.subList(maxLines, lines.size()).clear();
            cut = true;
        }
        if (cut)
            markCut(font, size, lines, maxWidth);
        return lines;
    }

    // Ends the last line with the cut mark, taking letters off until it fits the width.
    private static void markCut(PDFont font, float size, List<String> lines, float maxWidth)
        throws IOException
    {
        String mark = printable(font, CUT_MARK);
        String last = lines.get(lines.size() - 1);
        while (!last.isEmpty() && width(font, size, last + mark) > maxWidth)
            last = last.substring(0, last.offsetByCodePoints(last.length(), -1));
        lines.set(lines.size() - 1, last + mark);
    }

    // The word in pieces each as wide as fits the width (at least one character), in one pass
    // that measures each character once: a word of thousands of letters, which no blank
    // breaks, costs no more than its length.
    static List<String> breakWord(PDFont font, float size, String word, float maxWidth)
        throws IOException
    {
        List<String> pieces = new ArrayList<>();
        int start = 0;
        float used = 0;
        for (int at = 0; at < word.length();) {
            int next = word.offsetByCodePoints(at, 1);
            float letter = width(font, size, word.substring(at, next));
            if (at > start && used + letter > maxWidth) {
                pieces.add(word.substring(start, at));
                start = at;
                used = 0;
            }
            used += letter;
            at = next;
        }
        pieces.add(word.substring(start));
        return pieces;
    }

    // Tabs and other control characters as blanks, carriage returns dropped; a letter the font
    // has no glyph for as "?", so the rest of the text still prints.
    static String printable(PDFont font, String text)
    {
        StringBuilder out = new StringBuilder(text.length());
        text.codePoints().forEach(cp -> {
            if (cp == '\r')
                return;
            if (cp == '\n') {
                out.append('\n');
                return;
            }
            if (Character.isISOControl(cp)) {
                out.append(' ');
                return;
            }
            String ch = new String(Character.toChars(cp));
            try {
                font.encode(ch);
                out.append(ch);
            } catch (IOException | IllegalArgumentException e) {
                out.append('?');
            }
        });
        return out.toString();
    }
}

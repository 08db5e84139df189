// The subnet list: consecutive subnets of one size from the network address on.
#include "AddressValue.h"
#include "DottedQuadText.h"
#include "IntegerText.h"
#include "SubnetBlocks.h"
#include "Unit1.h"

// Reads the network, the usable count and the row count. Each check throws before the list is
// touched, so a refused input leaves the old rows in place.
void TfrmZelvan::Button8Click(TObject&) {
    TIPQuad network = ReadQuad(NetworkFields());
    const std::int64_t usableCount = ReadAddressCount(edtAvaAddr);
    const std::int32_t rowCount = ReadRowCount();
    FillSubnetList(rowCount, network, usableCount);
}

void TfrmZelvan::FillSubnetList(std::int32_t RowCount, TIPQuad& NetworkQuad,
                                std::int64_t UsableCount) {
    // Converted before the table is touched, so a failure leaves its rows.
    const TSubnetBlocks blocks(AddressValue(NetworkQuad), UsableCount);
    // A row count of 1 or less, 0 and negative values included, still shows one row. This also
    // keeps `rows - 1` at the end from wrapping.
    const std::uint64_t rows = RowCount <= 1 ? 1 : static_cast<std::uint64_t>(RowCount);

    ipListView.Fill(
        rows,
        [blocks](std::uint64_t index, TListView::TRowView& view) {
            const TSubnetRow row = blocks.Row(index);
            const std::uint32_t values[] = {row.Network, row.Start, row.End, row.Broadcast};
            constexpr std::size_t longestQuad = 15;
            // 15 is the length of 255.255.255.255. Four quads need 60 characters, plus one for
            // padding, which gives 61.
            view.Scratch.resize(view.Texts.size() * longestQuad + 1); // +1: the last quad's padding
            char* out = view.Scratch.data();
            for (std::size_t i = 0; i < view.Texts.size(); ++i) {
                const std::size_t length = DottedQuadText::WriteDottedQuad(values[i], out);
                view.Texts[i] = {out, length};
                out += length;
            }
        },
        [blocks](std::uint64_t first, std::uint64_t count, const TListView::TRowFormat& format,
                 char* out) {
            return blocks.WriteRows(first, count, format.Separator, format.RowEnd, out);
        });
    NetworkQuad = QuadOfValue(blocks.Row(rows - 1).Network);
}

#pragma once

// The keys of the columns a document's item lines show, alike in every grid of them (the
// outgoing document's order lines, the labour lines, the production inputs' items): a writer
// reads a line's value by its key, never by the column's heading or place. Each key names
// what the column holds, whatever its heading in one grid or another.
namespace itemline {

enum Key {
    LineNumber,       // the line's own number or key: ITEM, NR_IMO, NR_INS
    Code,             // the product's code (CODIGO)
    Name,             // the product's name
    PartNumber,       // the customer's part number
    Quantity, Unit, TaxQuantity, TaxUnit,
    Ncm,
    UnitPrice, TaxUnitPrice,
    Total,            // the line's product value (vProd)
    Info,             // the line's additional text (infAdProd)
    ProductKey,       // CODPROD
    Freight, Insurance, Discount, Other,
    ExTipi, Cest, Genre, ItemType, Origin,
    CstIcms, BaseIcms, RateIcms, RateReductionIcms, Icms, BaseIcmsSt, IcmsSt, IcmsDeson,
    CstIpi, BaseIpi, RateIpi, Ipi,
    CstPis, BasePis, RatePis, Pis, PisSt,
    CstCofins, BaseCofins, RateCofins, Cofins, CofinsSt,
    Cfop,
    Ean, EanTrib,
    DocumentTotal     // the line's share of the document total (vNF)
};

} // namespace itemline

-- @database VANTORIS

-- Product register and the lists of the product picker: commerce goods with stock, prices,
-- makers, brands and models, service items with customer and supplier part numbers.

INSERT INTO ESTOQUE (C_PECA, NOME_PECA, PARTNUMBER, CATEGORIA, cCATEG) VALUES
 ('CB-1001', 'CABO HDMI 2 METROS', 'HD-2M-01', 'CABOS', 1), ('FT-2001', 'FONTE 12V 5A', 'PS-12-5', 'FONTES', 2);

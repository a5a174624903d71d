-- @database VANTORIS

-- Product register and the lists of the product picker: commerce goods with stock, prices,
-- makers, brands and models, service items with customer and supplier part numbers.

INSERT INTO ESTOQUEZTR_CONSULTA (cCSTE, NOME_CONSULTA, P_SIS, SIT_REG) VALUES
 (1, 'DIRETO GRID', 'S', 'E'), (2, 'DG-MODELO', 'S', 'E'), (3, 'DG-TITULO', 'S', 'E'), (4, 'DG-GRUPO', 'S', 'E'),
 (5, 'DG-FABRICANTE', 'S', 'E'), (6, 'DG-MARCA', 'S', 'E'), (7, 'CODIGO', 'S', 'E'), (8, 'CODPROD', 'S', 'E'),
 (9, 'PARTNUMBER', 'S', 'E'), (10, 'GRUPO', 'S', 'E'), (11, 'CATEGORIA', 'S', 'E'), (12, 'FABRICANTE', 'S', 'E'),
 (13, 'MARCA', 'S', 'E'), (14, 'MODELO', 'S', 'E'), (15, 'TITULO', 'S', 'E'), (16, 'TABELA', 'S', 'E'),
 (17, 'PROMOÇÃO', 'S', 'E'), (18, 'PN CLIENTE', 'S', 'E'), (19, 'PN FORNECEDOR', 'S', 'E'), (20, 'SERIE', 'N', 'E');

INSERT INTO ESTOQUEZTR_TIPO (TE, NOME_ESTOQUE) VALUES
 (1, 'ESTOQUE DE VENDA'), (2, 'ESTOQUE DE CONSUMO'), (3, 'ESTOQUE DE SERVIÇO'), (4, 'ATIVO IMOBILIZADO'), (5, 'MATERIA PRIMA');

INSERT INTO ESTOQUE (C_PECA, NOME_PECA, PARTNUMBER, CATEGORIA, cCATEG) VALUES
 ('CB-1001', 'CABO HDMI 2 METROS', 'HD-2M-01', 'CABOS', 1), ('FT-2001', 'FONTE 12V 5A', 'PS-12-5', 'FONTES', 2);
